# The files an installation holds under its prefix, one a line, sorted; the
# argument is 1 when magic-check is built.
expected_files() {
  {
    for program in dorvanta Quelvarin Sorimath; do
      echo "bin/$program"
      echo "share/applications/$program.desktop"
      echo "share/icons/hicolor/48x48/apps/$program.png"
      echo "share/icons/hicolor/256x256/apps/$program.png"
      echo "share/icons/hicolor/scalable/apps/$program.svg"
      echo "share/man/man1/$program.1.gz"
    done
    if [ "$1" = 1 ]; then
      echo "bin/magic-check"
      echo "share/man/man1/magic-check.1.gz"
    fi
    echo "share/doc/magic-arrays/README.md"
    echo "share/doc/magic-arrays/copyright"
  } | LC_ALL=C sort
}
