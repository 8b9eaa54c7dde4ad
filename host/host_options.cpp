#include "host/host_options.h"

#include <charconv>
#include <cstring>

#include "platform/text/encoding.h"

namespace qzhost {

const wchar_t* HostUsage() {
  return L"用法: qzhost [--project 目录] [--sysdata 目录] [--script 文件] [--runmode N] [--floor 楼层ID] [--ole-fails] [--no-excel]\n";
}

bool ParseHostOptions(int argc, char** argv, HostOptions& options, std::wstring& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&](std::wstring& out) {
      if (i + 1 >= argc) {
        error = L"选项 " + qzplat::Utf8ToWide(arg) + L" 缺少参数。";
        return false;
      }
      out = qzplat::Utf8ToWide(argv[++i]);
      return true;
    };
    if (arg == "--project") {
      if (!value(options.project)) return false;
    } else if (arg == "--sysdata") {
      if (!value(options.sysdata)) return false;
    } else if (arg == "--script") {
      if (!value(options.script)) return false;
    } else if (arg == "--runmode") {
      if (i + 1 >= argc) {
        error = L"选项 --runmode 缺少参数。";
        return false;
      }
      const char* text = argv[++i];
      int mode = 0;
      const auto [end, ec] = std::from_chars(text, text + std::strlen(text), mode);
      if (ec != std::errc() || *end != '\0') {
        error = L"--runmode 需要一个整数。";
        return false;
      }
      options.runMode = mode;
    } else if (arg == "--floor") {
      int floor = 0;
      const char* text = i + 1 < argc ? argv[++i] : "";
      const auto [end, ec] = std::from_chars(text, text + std::strlen(text), floor);
      if (!*text || ec != std::errc() || *end != '\0') {
        error = L"--floor 需要一个楼层ID(整数)。";
        return false;
      }
      options.floor = floor;
    } else if (arg == "--ole-fails") {
      options.oleFails = true;
    } else if (arg == "--no-excel") {
      options.noExcel = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else {
      error = L"未知选项 " + qzplat::Utf8ToWide(arg) + L"。";
      return false;
    }
  }
  return true;
}

}  // namespace qzhost
