/*
 * Defines three integer symbols, written in decimal, hexadecimal and parenthesised form.
 */
#pragma once
#define IDD_A 100
// 0x3E9 is 1001 in decimal.
#define IDC_X 0x3E9
#define IDS_T (5)
// comment
