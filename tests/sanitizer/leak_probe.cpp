// Loses blocks on purpose. The sanitizer build runs it as a test that
// passes only when the leak checker reports the loss, so a run that has
// leak detection switched off shows up as a failure instead of passing
// silently.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Allocates and forgets. Kept out of line so that no stale copy of the
// pointer stays in main's frame or registers, where the checker's
// conservative scan would take it for a live reference.
__attribute__((noinline)) void LoseBlocks() {
  for (int i = 0; i < 8; ++i) {
    void* volatile p = std::malloc(64);
    std::memset(p, i, 64);
  }
}

// Overwrites the stack the lost pointers lived on.
__attribute__((noinline)) void ScrubStack() {
  volatile char scratch[4096];
  for (auto& c : scratch) c = 0;
}

}  // namespace

int main() {
  LoseBlocks();
  ScrubStack();
  std::puts("leak probe: eight blocks of 64 bytes lost");
  return 0;
}
