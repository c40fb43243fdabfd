#include <cstdio>
int main() { std::puts("zeve"); return 0; }
