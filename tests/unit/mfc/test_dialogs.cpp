/*
 * Routes OuterDialog's two button clicks to the handlers declared in its header.
 */
#include "tests/unit/mfc/test_dialogs.h"

namespace uitest {

BEGIN_MESSAGE_MAP(OuterDialog, CDialog)
  ON_BN_CLICKED(IDC_OPEN_INNER, &OuterDialog::OnOpenInner)
  ON_BN_CLICKED(IDC_ALL, &OuterDialog::OnAll)
END_MESSAGE_MAP()

}  // namespace uitest
