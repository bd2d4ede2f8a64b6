// Operations on single 4x4 matrices, and their constructions.
#include "fixed3d/constructions.h"

namespace own {

using namespace fixed3d;

namespace {

// Unlike the functions bound through exported, which test nothing and return nothing, this one
// refuses a null pointer with a status and then reads and writes nothing.
[[gnu::flatten]] Status checkedProduct(const float* pSrc1, const float* pSrc2, float* pDst) {
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr)
        return StatusNullPointer;
    // Both factors are loaded whole before the product is stored, so pDst may be either source.
    multiply(Mat4::load(pSrc1), Mat4::load(pSrc2)).store(pDst);
    return StatusOk;
}

// A singular matrix leaves pDst untouched, and the caller learns of it from the status and from a
// determinant of 0. The source is loaded before any store, so inverting in place works.
Status invertAndReport(const float* pSrc, float* pDet, float* pDst) {
    const auto result = invert(Mat4::load(pSrc));
    if (result)
        result->inverse.store(pDst);
    // The determinant is optional, and a null pDet skips it. It is written after the inverse, so
    // it would win if pDet pointed into pDst.
    if (pDet != nullptr)
        storeElement(pDet, result ? result->determinant : 0.0F);
    return result ? StatusOk : StatusSingular;
}

} // namespace

ZELM_DIRECT(zelmIdentity_m4_32f, exported<identity>);
ZELM_DIRECT(zelmIsIdentity_m4_32f, exported<isIdentity>);
ZELM_DIRECT(zelmTranspose_m4_32f, exported<transposed>);
ZELM_DIRECT(zelmMul_mm4x4_32f, checkedProduct);
ZELM_DIRECT(zelmMulTranspose_m4_32f, exported<multiplyTransposed>);
ZELM_DIRECT(zelmDet_m4_32f, exported<determinant>);
ZELM_DIRECT(zelmInvert_m4_32f, invertAndReport);

ZELM_DIRECT(zelmScaling_m4_32f, exported<scaling>);
ZELM_DIRECT(zelmTranslation_m4_32f, exported<translation>);

ZELM_DIRECT(zelmRotationX_m4_32f, exported<rotation<X>>);
ZELM_DIRECT(zelmRotationY_m4_32f, exported<rotation<Y>>);
ZELM_DIRECT(zelmRotationZ_m4_32f, exported<rotation<Z>>);

ZELM_DIRECT(zelmRotationAxis_v3m4_32f, exported<rotationAbout>);
ZELM_DIRECT(zelmRotationYawPitchRoll_m4_32f, exported<yawPitchRoll>);

// The handedness is a template argument, here and in the projections below, so both exports of a
// pair come from one template and a change there reaches both.
ZELM_DIRECT(zelmLookAtLH_m4_32f, exported<lookAt<Left>>);
ZELM_DIRECT(zelmLookAtRH_m4_32f, exported<lookAt<Right>>);

ZELM_DIRECT(zelmOrthoLH_m4_32f, exported<ortho<Left>>);
ZELM_DIRECT(zelmOrthoRH_m4_32f, exported<ortho<Right>>);

ZELM_DIRECT(zelmOrthoOffCenterLH_m4_32f, exported<orthoOffCenter<Left>>);
ZELM_DIRECT(zelmOrthoOffCenterRH_m4_32f, exported<orthoOffCenter<Right>>);

ZELM_DIRECT(zelmPerspectiveLH_m4_32f, exported<perspective<Left>>);
ZELM_DIRECT(zelmPerspectiveRH_m4_32f, exported<perspective<Right>>);

ZELM_DIRECT(zelmPerspectiveFovLH_m4_32f, exported<perspectiveFov<Left>>);
ZELM_DIRECT(zelmPerspectiveFovRH_m4_32f, exported<perspectiveFov<Right>>);

ZELM_DIRECT(zelmPerspectiveOffCenterLH_m4_32f, exported<perspectiveOffCenter<Left>>);
ZELM_DIRECT(zelmPerspectiveOffCenterRH_m4_32f, exported<perspectiveOffCenter<Right>>);

} // namespace own
