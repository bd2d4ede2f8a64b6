/* The stand-in core library follows OMP_NUM_THREADS, which the test sets to 3, and the calling thread's own setting;
 * it finds a plausible cache. */
#include <omp.h>
#include <stdio.h>

#include "zelcore.h"

int main(void) {
    const int threads = ownGetNumThreads();
    int cacheBytes = 0;
    zelGetMaxCacheSizeB(&cacheBytes);
    printf("%d threads, %d bytes of cache\n", threads, cacheBytes);

    int ownSettings = 0;
#pragma omp parallel num_threads(2) reduction(+ : ownSettings)
    {
        omp_set_num_threads(5 + omp_get_thread_num());
#pragma omp barrier
        ownSettings += ownGetNumThreads() == 5 + omp_get_thread_num();
    }
    printf("%d of 2 threads are offered their own setting\n", ownSettings);
    return threads == 3 && ownSettings == 2 && cacheBytes >= 64 * 1024 && cacheBytes % 1024 == 0 ? 0 : 1;
}
