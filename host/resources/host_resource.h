// Identifiers of the host's own resources.
#pragma once

// The self-test dialog of HOSTTESTDIALOG.
#define IDD_UI_SELFTEST 9000
#define IDC_SELFTEST_LABEL 9001
#define IDC_SELFTEST_EDIT 9002
#define IDC_SELFTEST_CHECK 9003
#define IDC_SELFTEST_TREE 9004
