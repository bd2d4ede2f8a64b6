/* The stand-in core library follows OMP_NUM_THREADS, which the test sets to 3, and finds a plausible cache. */
#include <stdio.h>

#include "zelcore.h"

int main(void) {
    const int threads = ownGetNumThreads();
    int cacheBytes = 0;
    zelGetMaxCacheSizeB(&cacheBytes);
    printf("%d threads, %d bytes of cache\n", threads, cacheBytes);
    return threads == 3 && cacheBytes >= 64 * 1024 && cacheBytes % 1024 == 0 ? 0 : 1;
}
