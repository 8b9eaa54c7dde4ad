#include "reports/CalcItemName.h"

#include "platform/text/crt.h"

namespace reports {

CString GetCalcItemName(const CString& number) {
  static const wchar_t* const kNames[] = {
      L"自定义",                    // 1
      L"主体建筑面积",              // 2
      L"阳台建筑面积",              // 3
      L"平整场地外扩两米",          // 4
      L"平整场地(建筑面积*1.4)",    // 5
      L"总挖土方",                  // 6
      L"总基础回填土（扣垫层）",    // 7
      L"总基础回填土（不扣垫层）",  // 8
      L"总房心回填土",              // 9
      L"余土（扣垫层）",            // 10
      L"余土（不扣垫层）",          // 11
      L"外墙外包长度",              // 12
      L"外墙中线长度",              // 13
      L"内墙中线长度",              // 14
      L"内墙边线净长线长度",        // 15
      L"内墙洞口的面积(包括飘窗)",  // 16
      L"内墙洞口的周长(包括飘窗)",  // 17
      L"外墙洞口的面积(包括飘窗)",  // 18
      L"外墙洞口的周长(包括飘窗)",  // 19
      L"外墙窗的面积",              // 20
      L"外墙窗的周长",              // 21
      L"外墙门的面积",              // 22
      L"外墙门侧长度",              // 23
      L"内墙窗的面积",              // 24
      L"内墙窗的周长",              // 25
      L"内墙门的面积",              // 26
      L"内墙门侧长度",              // 27
      L"填充墙的周长",              // 28
      L"平整场地",                  // 29
  };
  const int n = _wtoi(number);
  if (n >= 1 && n <= 29) return kNames[n - 1];
  return number;
}

}  // namespace reports
