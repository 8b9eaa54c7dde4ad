// The drawing file: writing a database to a file and reading it back. The
// format is described in docs/drawing-format.md.
#pragma once
#include <string>

#include "platform/acad/db/error_status.h"

class AcDbDatabase;

// The format's magic word and the one version this code writes and reads.
constexpr const char* kQzDrawingMagic = "QZDWG";
constexpr int kQzDrawingVersion = 1;

// Limits the reader holds a file to.
constexpr std::size_t kQzMaxDrawingBytes = 512u * 1024u * 1024u;
constexpr std::size_t kQzMaxDrawingLineBytes = 64u * 1024u * 1024u;
constexpr std::size_t kQzMaxDrawingObjects = 10u * 1000u * 1000u;

// The drawing as file text (UTF-8).
Acad::ErrorStatus qzDrawingToText(const AcDbDatabase& db, std::string& text, std::wstring& message);
// Reads file text into an empty database; on failure the database may hold
// part of the objects and must be thrown away.
Acad::ErrorStatus qzDrawingFromText(const std::string& text, AcDbDatabase& db, std::wstring& message);

Acad::ErrorStatus qzWriteDrawingFile(const AcDbDatabase& db, const std::wstring& path, bool keepBackup,
                                     std::wstring& message);
Acad::ErrorStatus qzReadDrawingFile(AcDbDatabase& db, const std::wstring& path, std::wstring& message);
