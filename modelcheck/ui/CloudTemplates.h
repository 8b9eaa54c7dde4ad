// Model-check templates: a named list of check types in one text file per
// template, "<system data>\BIM文件\云检查\gj_<name>" in the rebar edition and
// "...\sl_<name>" in the quantity edition, holding the ids joined by ","
// (no blanks, no line end). Each edition sees only its own templates.
// Templates are created by the chooser's save mode and never overwritten.
#pragma once
#include "platform/collections/acarray.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

// The template folder.
CString GetCloudTemplateFolder();
// The file of the named template in the current edition.
CString GetCloudTemplatePath(const CString& name);
// The check types of the named template; empty when its file gives no text.
void LoadCloudTemplate(const CString& name, AcArray<int>& checkTypes);
// Empties checkTypes, then appends in text order each piece between the
// "," that is a number whose integer value is above 0; other pieces are
// skipped; duplicates stay.
void ParseCheckTypeList(const CString& text, AcArray<int>& checkTypes);
// The ids in array order, decimal, joined by ","; "" for none.
CString JoinCheckTypeList(const AcArray<int>& checkTypes);

// The template names among file names (without extension) of the folder:
// those whose name starts with the edition's prefix, without it, in order.
void CloudTemplateNamesOfEdition(const CStringArray& fileNames, bool rebar, CStringArray& names);
// The current edition's templates, from the folder.
void ListCloudTemplates(CStringArray& names);

// The checks of a new template's name in save mode: "" when accepted (name
// then holds the typed text without its leading blanks), else the message.
// listed: the names the chooser lists.
CString CheckNewCloudTemplateName(const CString& typed, const CStringArray& listed, CString& name);
// True when the template's file exists, in any letter case (the file names
// of the folder match regardless of case, as on the target).
bool CloudTemplateFileExists(const CString& name);
// Writes a new template, creating the missing folders; false when the
// folder cannot be made, the file exists already (a name that the folder
// holds in another letter case included), or the file cannot be written.
bool SaveCloudTemplate(const CString& name, const CString& content);

// The chooser's messages.
inline constexpr const wchar_t* kCloudTemplateEmptyName = L"名称不能为空，请重新输入";
inline constexpr const wchar_t* kCloudTemplateNameExists = L"名称已存在";
inline constexpr const wchar_t* kCloudTemplateChooseOne = L"请选择模板";
inline constexpr const wchar_t* kCloudTemplateBadName = L"不能输入\\/:*?'\"<>.，请重新输入!";
inline constexpr const wchar_t* kCloudTemplateUnusableName = L"名称中含有不能用于文件名的字符，请重新输入!";
inline constexpr const wchar_t* kCloudTemplateSaveFailed = L"模板保存失败，请检查模板文件夹是否可写";
