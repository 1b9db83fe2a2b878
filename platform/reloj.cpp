#include "platform/reloj.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

uint32_t TicksSistema()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint64_t CiclosProcesador()
{
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    // No cycle counter: nanoseconds, so the rate reads as 1000 MHz.
    using namespace std::chrono;
    return uint64_t(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
#endif
}
