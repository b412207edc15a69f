// Entry point of hengmu-cli. Output goes straight to file descriptors 1 and
// 2 through buffers that remember a failed or short write, so a full disk, a
// closed stdout or a broken stream ends the run with status 1 instead of a
// success that printed nothing.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/cli/cli.h"

namespace {

class FdBuf : public std::streambuf {
 public:
  // `closed`: the descriptor was not open when the program started.
  FdBuf(int fd, bool closed) : fd_(fd), error_(closed ? EBADF : 0) { setp(buf_.data(), buf_.data() + buf_.size()); }
  ~FdBuf() override { flushAll(); }

  // True once every byte handed over so far is written.
  bool flushAll() {
    const char* p = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    while (left > 0 && error_ == 0) {
      const ssize_t n = ::write(fd_, p, left);
      if (n > 0) {
        p += n;
        left -= static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        error_ = n < 0 ? errno : EIO;
      }
    }
    setp(buf_.data(), buf_.data() + buf_.size());
    return error_ == 0;
  }
  int error() const { return error_; }

 protected:
  int overflow(int c) override {
    if (!flushAll()) return traits_type::eof();
    if (c != traits_type::eof()) {
      *pptr() = static_cast<char>(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return flushAll() ? 0 : -1; }

 private:
  int fd_;
  int error_;
  std::array<char, 65536> buf_{};
};

// A standard descriptor closed at start is taken by /dev/null, so no file
// the program opens later lands on it and receives its output; the stream
// still counts as failed.
bool closedAtStart(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null >= 0 && null != fd) {
    ::dup2(null, fd);
    ::close(null);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool inClosed = closedAtStart(0);
  (void)inClosed;  // nothing reads stdin
  const bool outClosed = closedAtStart(1);
  const bool errClosed = closedAtStart(2);
  FdBuf outBuf(1, outClosed);
  FdBuf errBuf(2, errClosed);
  std::ostream out(&outBuf);
  std::ostream err(&errBuf);
  err << std::unitbuf;  // messages appear as they are written

  std::vector<std::string> args(argv, argv + argc);
  int status = hm::RunCli(args, out, err);
  if (!outBuf.flushAll()) {
    err << "hengmu-cli: 无法写出结果: " << std::strerror(outBuf.error()) << "\n";
    status = 1;
  }
  if (!errBuf.flushAll()) status = 1;
  return status;
}
