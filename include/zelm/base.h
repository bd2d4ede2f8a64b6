/* What every operation shares: names, layouts, checks, statuses and threads.
 *
 * Names. zelmAdd_mam_32f_L is the operation Add, on the shape mam, for the element type 32f, in the layout L.
 *   shape   The sources in order: m matrix, t matrix read transposed, v vector, c constant. A following a makes
 *           the operand an array of count objects, and the result is then an array too. Sub on cv, cva, cav and
 *           cava takes the vector first, although the constant is the minuend. Gaxpy on mv and mva does not name
 *           the vector that it adds, and the fixed-size operations name sizes instead (m4, v3, m4v3a).
 *   type    32f is float, 64f is double.
 *   layout  Where element (r, c) of object n lies. Strides and offsets count bytes.
 *             (none)  p + n * objectStride + r * rowStride + c * elementStride
 *             _L      pp[n] + offset + r * rowStride + c * elementStride
 *             _P      pp[r * columns + c] + offset + n * objectStride
 *           A vector is a single row. In _L, operands that are not arrays keep the first form. In _P, rows and
 *           columns are those of the matrix as stored. Scalar results, index arrays and scratch buffers are plain
 *           dense arrays in every layout. No pointer needs any alignment beyond that of a pointer table itself.
 *
 * Contiguous. A call is contiguous when it is not in the _P layout and every elementStride among its arguments is
 * the size of an element; objectStrides, rowStrides and offsets play no part. A _P call is never contiguous. Many
 * operations have faster code for contiguous calls, and some compare their work estimate with another threshold.
 *
 * Memory. A call reads only the elements of its operands and scratch buffer, and writes only those of its results
 * and scratch buffer: no byte between or beyond them, such as a fourth float after a row of three.
 *
 * Checks. The first failing check decides the status, and a refused call reads and writes nothing. Unless an operation
 * says otherwise, the order is: null pointers, count, sizes, matching sizes, strides, offsets. The entries of pointer
 * tables are never checked. Nor is an overlap of operands ever refused. Sources and pointer tables are only read, so
 * they may overlap one another and themselves in any way, as a matrix given twice, vectors that slide by one element or
 * a table that repeats an entry do. A result or scratch buffer that overlaps a source, a table, another result or
 * itself gives unspecified results, except as its header states.
 *
 * Numbers. Unless a sentence names another mode, its figures (an error bound, a count of ulps, "right to rounding",
 * where a result overflows or vanishes) are for rounding to nearest with neither flush to zero nor denormals as zero,
 * and a bound assumes that no intermediate result is subnormal or overflows unless the sentence names that range.
 * Outside them the same operations are carried out, each rounded in the caller's modes, and a header says what they
 * give only where it names the case; under denormals as zero, a comparison too can read a subnormal as zero. A test of
 * a value against a tolerance compares its magnitude unless the header names a sign. "Passes" and "above" mean strictly
 * greater, and a work estimate, which can wrap to a negative number, is compared as a signed one. Where two NaNs meet
 * in one operation, the result carries the payload of one of them, and which one can depend on the build (the DLL or
 * the Linux build), the path that a call takes and an element's place, unless a header says which: "the same bits" in
 * any two cases leaves that choice open. No status tests rank, definiteness or conditioning: StatusSingular,
 * StatusNearZeroDivisor and StatusNotPositiveDefinite say only that a number that the operation tests failed its test,
 * and StatusOk that none did. So 64f LU of the rows (1, 2, 3), (4, 5, 6), (7, 8, 9) succeeds with a last pivot near
 * 1e-16, and in our tests zelmInvert_m_32f refused every random matrix of order 13 with elements uniform in
 * [-1e-3, 1e-3].
 *
 * Threads. Every function may be called from many threads at once, also under the caller's locks and in its critical
 * sections, ordered, single or masked regions and tasks. In the DLL, a thread's first call on threads starts its team,
 * whose threads live until that thread ends, then run each DLL's thread detach: that call never returns if made under
 * the loader's lock, as in DllMain, a TLS callback or a DLL's global constructors, destructors and atexit handlers, or
 * under a lock that a DLL takes as a thread starts, unless it is offered one thread (below). The process ends where no
 * more threads can be had: in our tests under Wine at 600 to 750 live threads in all (some 40 calling threads with 15
 * offered, 170 with 4), and on Linux under an RLIMIT_NPROC of 8 with 15 offered, where a call on threads printed
 * "libgomp: Thread creation failed" and the process exited with status 1, as for a plain region, also under
 * OMP_DYNAMIC=true but not under OMP_NUM_THREADS=1. An array call runs on a team of threads when its work estimate,
 * which each operation computes from its sizes and count in 32-bit arithmetic that wraps, is above the operation's
 * threshold (or equal to it in some, as where a header says "at least"), the core library offers the calling thread
 * more than one thread, count is at least the number offered, and, where the operation needs scratch, memory for a
 * scratch area per thread can be had. Every other call runs on the caller's thread alone: one on a single object such
 * as a long vector, every call of an operation whose header says so, and every call where the core library offers one
 * thread, as it does whatever OMP_NUM_THREADS says in the DLL once the process has begun to exit (in the process detach
 * of DLLs and what runs in it, not yet in the program's own atexit handlers and destructors) and on an ending thread
 * once the core library's thread detach has run for it (as in that of a DLL loaded before it; in that of a DLL loaded
 * after it and before the DLL, a call on threads never returns), and on Linux in a child made by fork (not by _Fork) of
 * a process in which it was loaded, in the child's fork handlers too, and may do so on any thread of that process while
 * a fork is under way. Where the runtime's pool in a child came from the parent, a plain region still hangs, which is
 * the runtime's affair, and so does a call on threads in a child made by _Fork or one that first loaded the library
 * after the fork; in a process-exit detach, in our tests, a region of a caller's own mingw-built runtime hung or ended
 * the process.
 *   Teams    The team is what the library's OpenMP runtime grants, at most the number offered, which a thread limit
 *            (OMP_THREAD_LIMIT) does not lower. A team of T threads cuts the array into T shares of consecutive objects
 *            in order: count / T objects each, and one more in each of the first count mod T shares. The caller's
 *            thread computes the first share, each other thread a later one. A team of one, as under a thread limit of
 *            1, is the caller's thread with the whole array as its share: results, flags and finished objects are those
 *            of a call on the caller's thread alone, but a scratch buffer is left as on threads.
 *   Status   After the checks, StatusOk if no object fails. Otherwise, on the caller's thread alone or a team of one,
 *            the status of the first failing object; on threads, that of whichever failing share finishes first, so
 *            that with two kinds of failure in one array it can differ between identical calls.
 *   Runtime  The DLL, and the core library installed beside it, each carry their own OpenMP runtime, which reads
 *            OMP_NUM_THREADS with msvcrt.dll's getenv as it loads. The number offered, where not one as above, is the
 *            first value that the core library read, as it loaded with the DLL (before main in a program linked to it)
 *            or earlier where the program loaded it first, or where that was unset or invalid the number of processors
 *            that the process may run on; no later setting or parallel region of the caller's reaches it, so a call
 *            from inside one gets a team like any other. The Linux build shares the process's runtime with a caller
 *            that uses the same one: the number offered, where not one as above, is the calling thread's own setting
 *            (omp_set_num_threads), so two caller threads can make one call on teams of different sizes, and a call
 *            offered more than one thread gets a team of one wherever no region may fork from the calling thread, as
 *            inside a caller's region of more than one thread while nesting is off (the default; in our tests a list of
 *            values in OMP_NUM_THREADS or OMP_PROC_BIND turned it on), and under OMP_DYNAMIC=true may get one anywhere,
 *            like a plain region.
 *   Modes    Every thread computes in the caller's floating-point modes (rounding, flush to zero, denormals as
 *            zero), but exception flags raised on the other threads of a team never reach the caller: when
 *            zelmAdd_vava_32f meets inf + -inf in the last of 20000 vectors of length 1, FE_INVALID is set after the
 *            call on one thread or on a team of one, and clear after it on a team of four.
 * "On threads" means on a team of more than one thread. Where the bits, what a buffer is left holding or which
 * objects are done after a failure depend on threads, the family's header gives each operation's work estimate and
 * threshold, and what depends on an object's place in its share. Where only the flags depend on threads, a header
 * may leave them out.
 */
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
    StatusBadSize = -6,               /* a width, height, order or length is below 1, or too large where stated */
    StatusNullPointer = -8,           /* a pointer argument is null */
    StatusNearZeroDivisor = -10,      /* a QR column's sum of squares or a homogeneous w failed an absolute test */
    StatusNotPositiveDefinite = -179, /* a Cholesky pivot was at most 0, or at most 2^-23 or 2^-52 where so stated */
    StatusBadStride = -182,           /* a stride is below 1 or no multiple of the element size */
    StatusSingular = -195,            /* a pivot, determinant or product of eigenvalues failed an absolute test */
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
