// CRC-32 (the common polynomial 0xEDB88320), for the drawing file's check sum.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qzplat {
std::uint32_t Crc32(const char* data, std::size_t size, std::uint32_t crc = 0);
}
