#pragma once

#include <array>
#include <streambuf>

namespace toolkit {

// A stream buffer that writes to an open file descriptor and keeps the errno of the
// first write that failed, which a file stream does not tell (a full disk is then
// reported as such). After a failure it writes nothing more. It never closes the
// descriptor; flush the stream before reading error().
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);
  int error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  bool drain();

  int fd_;
  int error_ = 0;
  std::array<char, 64 * 1024> buffer_{};
};

}  // namespace toolkit
