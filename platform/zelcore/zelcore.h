/* The two functions that zelm imports from the core library, zelcore-7.0. */
#ifndef ZELCORE_H
#define ZELCORE_H

#ifdef _WIN32
#define ZELCORE_API __stdcall
#else
#define ZELCORE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The number of threads that a parallel region should request; 1 or less means none. */
int ZELCORE_API ownGetNumThreads(void);

/* Writes the size in bytes of the processor's largest cache, or 0 if it is unknown. Returns 0 if it is known. */
int ZELCORE_API zelGetMaxCacheSizeB(int* pSize);

#ifdef __cplusplus
}
#endif

#endif
