/* The stand-in core library follows OMP_NUM_THREADS, which the test sets to 3, whatever OMP_THREAD_LIMIT (set to 2),
 * and finds a plausible cache. On Linux it shares the caller's OpenMP runtime and so answers each thread with that
 * thread's own setting; the DLL has a runtime of its own, which the caller's settings do not reach. */
#include <omp.h>
#include <stdio.h>

#include "zelcore.h"

int main(void) {
    const int threads = ownGetNumThreads();
    int cacheBytes = 0;
    zelGetMaxCacheSizeB(&cacheBytes);
    printf("%d threads, %d bytes of cache\n", threads, cacheBytes);

    int followed = 0;
#pragma omp parallel num_threads(2) reduction(+ : followed)
    {
        omp_set_num_threads(5 + omp_get_thread_num());
#pragma omp barrier
#ifdef _WIN32
        followed += ownGetNumThreads() == 3;
#else
        followed += ownGetNumThreads() == 5 + omp_get_thread_num();
#endif
    }
    printf("%d of 2 threads are answered as expected\n", followed);
    return threads == 3 && followed == 2 && cacheBytes >= 64 * 1024 && cacheBytes % 1024 == 0 ? 0 : 1;
}
