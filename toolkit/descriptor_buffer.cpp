/*
 * Collects output in a 64 KiB put area and writes it to the descriptor when the area is full or on
 * sync. drain keeps the errno of the first failure in error_, and from then on it writes nothing
 * more but still empties the buffer.
 */
#include "toolkit/descriptor_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace toolkit {

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Writes out what is buffered; a short write is continued, an interrupted one retried.
bool DescriptorBuffer::drain() {
  char const* next = pbase();
  while (error_ == 0 && next < pptr()) {
    ssize_t const written = ::write(fd_, next, static_cast<size_t>(pptr() - next));
    if (written > 0) {
      next += written;
    } else if (written == 0) {
      error_ = EIO;
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  // The put area is reset even after a failure, so what was buffered is dropped rather than kept.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch) {
  if (!drain()) return traits_type::eof();
  // For eof only the drain is wanted; otherwise the character goes into the area drain has just
  // emptied.
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

int DescriptorBuffer::sync() { return drain() ? 0 : -1; }

}  // namespace toolkit
