/*
 * Registers the four order 6 cases during static initialisation.
 */
#include "general_eigen.h"

static const bench::Cases cases(bench::compareGeneralEigen<6>);
