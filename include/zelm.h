/* zelm: operations on small matrices and vectors, one at a time or whole arrays in one call.
 *
 * This is the one header to include. Start with zelm/base.h, which explains the names, the layouts and the
 * statuses that all operations share; the other headers document one family of operations each. */
#ifndef ZELM_H
#define ZELM_H

#include "zelm/base.h"

#include "zelm/cholesky.h"
#include "zelm/fixed3d.h"
#include "zelm/general_eigen.h"
#include "zelm/invert.h"
#include "zelm/lu.h"
#include "zelm/matrix_products.h"
#include "zelm/matrix_properties.h"
#include "zelm/matrix_sums.h"
#include "zelm/matrix_vector.h"
#include "zelm/movement.h"
#include "zelm/qr.h"
#include "zelm/scaling.h"
#include "zelm/symmetric_eigen.h"
#include "zelm/vector_algebra.h"
#include "zelm/vector_sums.h"

#endif
