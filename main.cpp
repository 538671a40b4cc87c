#include <cstdio>

int main()
{
    std::puts("Orvanta: the loudspeaker model is built; the program has no window yet.");
    return 0;
}
