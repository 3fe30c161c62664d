#include <cstdio>

int main() {
  std::puts("Lichtkurven: das Programmfenster ist noch in Arbeit.");
  return 0;
}
