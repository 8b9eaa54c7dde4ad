#include "platform/acad/ge/ge_tol.h"

namespace AcGeContext {
AcGeTol gTol;
}
