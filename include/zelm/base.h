/* What every operation shares: names, layouts, checks, statuses and threads.
 *
 * Names. zelmAdd_mam_32f_L is the operation Add, on the shape mam, for the element type 32f, in the layout L.
 *   shape   The sources in order: m matrix, t matrix read transposed, v vector, c constant. A following a makes
 *           the operand an array of count objects, and the result is then an array too.
 *   type    32f is float, 64f is double.
 *   layout  Where element (r, c) of object n lies. Strides and offsets count bytes.
 *             (none)  p + n * objectStride + r * rowStride + c * elementStride
 *             _L      pp[n] + offset + r * rowStride + c * elementStride
 *             _P      pp[r * columns + c] + offset + n * objectStride
 *           A vector is a single row. In _L, operands that are not arrays keep the first form. In _P, rows and
 *           columns are those of the matrix as stored. Scalar results, index arrays and scratch buffers are plain
 *           dense arrays in every layout. No pointer needs any alignment beyond that of a pointer table itself.
 *
 * A call is called contiguous when every elementStride among its arguments is the size of an element. Such calls
 * run the fastest code.
 *
 * Checks. The first failing check decides the status, and a refused call reads and writes nothing. Unless an
 * operation says otherwise, the order is: null pointers, count, sizes, matching sizes, strides, offsets. The
 * entries of pointer tables, and whether operands overlap, are never checked.
 *
 * Threads. Every function may be called from any number of threads at once. Operations on large arrays share the
 * objects among a team of OpenMP threads, which compute in the caller's floating-point modes. */
#ifndef ZELM_BASE_H
#define ZELM_BASE_H

#ifdef _WIN32
#define ZELM_API __stdcall
#else
#define ZELM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What every operation returns: zero for success, a negative value for an error. */
typedef enum ZelmStatus {
    StatusOk = 0,
    StatusEigenvectorBlock = -2,      /* a 2x2 system for an eigenvector had no usable pivot */
    StatusBadSize = -6,               /* a width, height, order or length is below 1 */
    StatusNullPointer = -8,           /* a pointer argument is null */
    StatusNearZeroDivisor = -10,      /* a QR column or a homogeneous coordinate is too small to divide by */
    StatusNotPositiveDefinite = -179, /* a Cholesky pivot is not positive */
    StatusBadStride = -182,           /* a stride is below 1 or no multiple of the element size */
    StatusSingular = -195,            /* a matrix is singular within the operation's tolerance */
    StatusBadOffset = -202,           /* an offset is negative or no multiple of the element size */
    StatusBadCount = -203,            /* count is below 1 */
    StatusSizeMismatch = -204,        /* the sizes of the operands do not fit each other */
    StatusNoConvergence = -205        /* an eigenvalue iteration ran out of its budget */
} ZelmStatus;

typedef struct VersionRecord {
    int versionMajor;
    int versionMinor;
    int buildMajor;
    int buildNumber;
    char cpuCode[4]; /* the processor that this build is for */
    const char* libraryName;
    const char* versionText;
    const char* buildDateText;
} VersionRecord;

/* The library's version. The record is constant and always at the same address. */
const VersionRecord* ZELM_API zelmGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif
