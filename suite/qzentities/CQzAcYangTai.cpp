/*
 * Registers the balcony class with the ObjectARX runtime.
 */
#include "suite/qzentities/CQzAcYangTai.h"

ACRX_DEFINE_MEMBERS(CQzAcYangTai, CQzAcAreaEnt)
