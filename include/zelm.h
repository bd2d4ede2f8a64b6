/* zelm: operations on small matrices and vectors, one at a time or whole arrays in one call.
 *
 * This is the one header to include. Start with zelm/base.h, which explains the names, the layouts and the
 * statuses that all operations share; the other headers document one family of operations each. */
#ifndef ZELM_H
#define ZELM_H

#include "zelm/base.h"

#include "zelm/invert.h"
#include "zelm/lu.h"
#include "zelm/matrix_properties.h"
#include "zelm/vector_sums.h"

#endif
