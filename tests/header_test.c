/* Compiling this file shows that the header is strict C99. */
#include <zelm.h>

typedef char StatusIs32Bits[sizeof(ZelmStatus) == 4 ? 1 : -1];
typedef char VersionRecordIs32BytesOnWindows[sizeof(void*) != 4 || sizeof(VersionRecord) == 32 ? 1 : -1];
