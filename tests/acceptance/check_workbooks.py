"""Reads back the workbooks that the report scripts wrote and checks them
cell by cell: title, merged title range, header, every data row, column
widths, text format, borders, alignment per column, print area, title rows
and page headers. Run by Debian's own interpreter (/usr/bin/python3), whose
python3-openpyxl reads the files.

usage: check_workbooks.py <reports folder> <case>"""
import os
import sys

import openpyxl

EDIT_QD = ["序号", "计算项目", "定额编号", "定额名称", "单位", "计算结果", "计算公式", "平面位置",
           "清单编号", "清单名称", "清单单位", "清单主体", "项目特征", "变量"]
EDIT_DE = ["序号", "计算项目", "定额编号", "定额名称", "单位", "计算结果", "计算公式", "平面位置", "变量"]
EDIT_WIDTHS = {"序号": 6, "计算项目": 18, "定额编号": 10, "定额名称": 20, "单位": 6, "计算结果": 10,
               "计算公式": 28, "平面位置": 10, "清单编号": 14, "清单名称": 20, "清单单位": 8, "清单主体": 8,
               "项目特征": 12, "变量": 8}

CASES = {
    "bill": {
        "编辑其他项目 1.xlsx": dict(
            title="编辑其他项目", header=EDIT_QD, widths=[EDIT_WIDTHS[c] for c in EDIT_QD], align=["left"] * 14,
            project="示例工程", rows=[
                ["1", "自定义", "1-1", "平整场地", "m2", "6", "2*3", None, None, None, None, "0", "项目特征", "A"],
                ["2", "自定义", "1-18", "人工挖土方", "m3", "9", "A*1.5", None, None, None, None, "0", "项目特征", "B"],
                ["3", "自定义", None, None, "m3", "3", "B-A", None, "010101002001", "挖一般土方", "m3", "1",
                 "项目特征", "C"]]),
        "区域构件检验----做法工程量 1.xlsx": dict(
            title="区域构件检验----做法工程量", header=["序号", "编码", "项目名称", "单位", "工程量"],
            widths=[6, 16, 32, 8, 14], align=["left", "left", "center", "right", "left"], project="示例工程",
            rows=[["1", "010401003001", "实心砖墙", "m3", "4.752"], ["2", "4-10", "混水砖墙", "m3", "4.752"],
                  ["3", "QTQ1", None, "m3", "4.752"], ["4", "010502001001", "矩形柱", "m3", "1.65"],
                  ["5", "5-12", "现浇混凝土矩形柱", "m3", "1.65"], ["6", "KZ1", None, "m3", "0.825"],
                  ["7", "KZ1", None, "m3", "0.825"], ["8", "5-100", "矩形柱模板", "m2", "13.2"],
                  ["9", "KZ1", None, "m2", "6.6"], ["10", "KZ1", None, "m2", "6.6"],
                  ["11", "010502001001", "矩形柱", "m3", "0.825"], ["12", "5-13", "现浇混凝土矩形柱(C35)", "m3", "0.825"],
                  ["13", "KZ2", None, "m3", "0.825"], ["14", "010503002001", "矩形梁", "m3", "2.16"],
                  ["15", "5-20", "现浇混凝土矩形梁", "m3", "2.16"], ["16", "KL1", None, "m3", "2.16"]]),
        "区域构件检验----单位工程量 1.xlsx": dict(
            title="区域构件检验----单位工程量", header=["单位", "工程量"], widths=[20, 22], align=["left", "left"],
            project="示例工程", rows=[["m3", "9.387"]]),
        "区域构件检验----单位工程量 2.xlsx": dict(
            title="区域构件检验----单位工程量", header=["单位", "工程量"], widths=[20, 22], align=["left", "left"],
            project="示例工程", rows=[["M3", "4.752"], ["m2", "13.2"], ["m3", "10.887"]]),
    },
    "quota": {
        "编辑其他项目 1.xlsx": dict(
            title="编辑其他项目", header=EDIT_DE, widths=[EDIT_WIDTHS[c] for c in EDIT_DE], align=["left"] * 9,
            project="示例工程(定额)", rows=[
                ["1", "自定义", "1-1", "平整场地", "m2", "6", "2*3", None, "A"],
                ["2", "自定义", "1-18", "人工挖土方", "m3", "9", "A*1.5", None, "B"],
                ["3", "自定义", None, None, "m3", "3", "B-A", None, "C"],
                ["1", "自定义", "9-1", "散水", "m", "3", "(4+2)*0.5", None, "D"],
                ["2", "自定义", None, None, "m2", "2.4", "D*0.8", None, "E"]]),
        "区域构件检验----做法工程量 1.xlsx": dict(
            title="区域构件检验----做法工程量", header=["序号", "编码", "项目名称", "单位", "工程量"],
            widths=[6, 16, 32, 8, 14], align=["left", "left", "center", "right", "left"], project="示例工程(定额)",
            rows=[["1", "4-10", "混水砖墙", "M3", "4.752"], ["2", "QTQ1", " ", "M3", "4.752"],
                  ["3", "4-10", "混水砖墙", "m3", "4.752"], ["4", "QTQ1", " ", "m3", "4.752"],
                  ["5", "5-100", "矩形柱模板", "m2", "13.2"], ["6", "KZ1", " ", "m2", "6.6"],
                  ["7", "KZ1", " ", "m2", "6.6"], ["8", "5-12", "现浇混凝土矩形柱", "m3", "1.65"],
                  ["9", "KZ1", " ", "m3", "0.825"], ["10", "KZ1", " ", "m3", "0.825"],
                  ["11", "5-13", "现浇混凝土矩形柱(C35)", "m3", "0.825"], ["12", "KZ2", " ", "m3", "0.825"],
                  ["13", "5-20", "现浇混凝土矩形梁", "m3", "3.66"], ["14", "KL1", " ", "m3", "2.16"],
                  ["15", "L1", " ", "m3", "1.5"]]),
    },
    "none": {},
}

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)


def letter(i):
    return openpyxl.utils.get_column_letter(i)


def check_book(path, want):
    ws = openpyxl.load_workbook(path).active
    n = len(want["header"])
    last_col = letter(n)
    rows = want["rows"]
    last = len(rows) + 2
    name = os.path.basename(path)
    check([str(r) for r in ws.merged_cells.ranges] == ["A1:%s1" % last_col], name + ": merged title range")
    check(ws["A1"].value == want["title"], name + ": title")
    check(ws["A1"].font.b and ws["A1"].font.sz == 20, name + ": title font")
    check(ws.row_dimensions[1].height == 40 and ws.row_dimensions[2].height == 30, name + ": row heights")
    for c in range(1, n + 1):
        cell = ws.cell(row=2, column=c)
        check(cell.value == want["header"][c - 1], "%s: header %s" % (name, letter(c)))
        check(cell.font.b and cell.font.sz == 12 and cell.border.top.style == "thin", "%s: header format %s" % (name, letter(c)))
        width = ws.column_dimensions[letter(c)].width
        check(abs(width - want["widths"][c - 1]) < 1.0 and not ws.column_dimensions[letter(c)].hidden,
              "%s: width of %s is %s" % (name, letter(c), width))
    for r, expected in enumerate(rows, start=3):
        actual = [ws.cell(row=r, column=c).value for c in range(1, n + 1)]
        check(actual == expected, "%s: row %d is %s" % (name, r, actual))
        for c in range(1, n + 1):
            cell = ws.cell(row=r, column=c)
            where = "%s: %s%d" % (name, letter(c), r)
            check(cell.number_format == "@", where + " number format")
            check(cell.border.left.style == "thin" and cell.border.bottom.style == "thin", where + " borders")
            check(cell.alignment.horizontal == want["align"][c - 1], where + " alignment")
            check(cell.data_type == "s" or cell.value is None, where + " holds text")
    check(ws.max_row <= max(last, 3), name + ": nothing below the last row")
    area = ws.print_area if isinstance(ws.print_area, str) else ",".join(ws.print_area)
    check(area.replace("'Sheet1'!", "") == "$A$2:$%s$%d" % (last_col, last), name + ": print area " + str(area))
    check(ws.print_title_rows == "$2:$2", name + ": title rows")
    check(ws.oddHeader.center.text == want["title"] and ws.oddHeader.center.size == 23, name + ": centre header")
    check(ws.oddHeader.right.text == "\n共&N页  第&P页", name + ": right header")
    check(ws.oddHeader.left.text == "\n工程名称:" + want["project"], name + ": left header")
    check(ws.page_setup.orientation == "portrait" and ws.print_options.horizontalCentered, name + ": page")
    check(abs(ws.page_margins.top * 2.54 - 2.5) < 0.01, name + ": top margin")


def main():
    folder, case = sys.argv[1], sys.argv[2]
    expected = CASES[case]
    present = sorted(f for f in os.listdir(folder) if f.endswith(".xlsx")) if os.path.isdir(folder) else []
    check(present == sorted(expected), "files: %s" % present)
    for file, want in expected.items():
        if file in present:
            check_book(os.path.join(folder, file), want)
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
