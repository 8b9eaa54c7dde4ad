/*
 * Checks how grid layout texts are found by key in a list of folders. A test points the shared
 * manager at folders of its own, asks for a face and looks at the text or at the last error.
 * Because the manager outlives each test, the fixture saves the folder list first and restores it
 * afterwards. Faces that should be usable go on through the layout parser, so the tests also cover
 * the XML files in the source tree.
 */
#include "suite/qzprojdata/gridface/CGridFaceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/text/encoding.h"
#include "suite/qzgrid/GridLayout.h"

namespace {

namespace fs = std::filesystem;

// QZ_SOURCE_DIR has to be defined as a string literal by the build; the tests that use this read
// the real faces from the source tree.
std::wstring SourceFaces() { return qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/gridfaces"); }

// Points the manager at the given folders for one test and puts the
// module's folder back afterwards.
class GridFaceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CGridFaceManager::Instance()->GetFaceFolders();
    // The test's name is part of the folder name, so two tests of one run do not share files.
    scratch_ = fs::temp_directory_path() / ("qzgrid_faces_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(scratch_);
  }
  void TearDown() override {
    CGridFaceManager::Instance()->SetFaceFolders(saved_);
    fs::remove_all(scratch_);
  }
  // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
  // statement, so the file is complete before the manager reads it.
  void Write(const std::string& name, const std::string& utf8) { std::ofstream(scratch_ / name, std::ios::binary) << utf8; }
  std::wstring Scratch() const { return qzplat::Utf8ToWide(scratch_.string()); }

  std::vector<std::wstring> saved_;
  fs::path scratch_;
};

// A refused text is reported here with the parser's reason, and the empty list that comes back
// then fails the caller's comparison too.
std::vector<std::wstring> Captions(const CString& face) {
  qzgrid::GridLayout layout;
  CString error;
  EXPECT_TRUE(qzgrid::ParseGridLayout(face, layout, &error)) << error.ToUtf8();
  std::vector<std::wstring> out;
  for (const auto& c : layout.columns) out.push_back(c.caption.str());
  return out;
}

TEST_F(GridFaceManagerTest, EditorFacesCaptionTheirColumnsByFieldName) {
  CGridFaceManager* faces = CGridFaceManager::Instance();
  faces->SetFaceFolders({SourceFaces()});

  const auto quota = Captions(faces->GetGridFace(CGridFaceManager::EidtOtherItem_DE));
  EXPECT_EQ(quota, (std::vector<std::wstring>{L"calitemname", L"transformula", L"variable", L"quantity", L"unit",
                                              L"decode", L"dename"}));
  // Asked for by literal text instead of a constant. Only the presence of the fields is checked,
  // so their order and further columns are free.
  const auto bill = Captions(faces->GetGridFace(L"EidtOtherItem_QD"));
  for (const wchar_t* field : {L"mainmode", L"qdcode", L"qdname", L"qdunit", L"itemcharacter", L"decode", L"dename"})
    EXPECT_NE(std::find(bill.begin(), bill.end(), field), bill.end()) << qzplat::WideToUtf8(field);
  const auto detail = Captions(faces->GetGridFace(CGridFaceManager::EditOterItem_Detail));
  EXPECT_EQ(detail, (std::vector<std::wstring>{L"id", L"positions", L"transformula", L"quantity"}));
  EXPECT_TRUE(faces->GetLastError().IsEmpty());
}

TEST_F(GridFaceManagerTest, MissingKeyGivesEmptyTextAndNamesTheKey) {
  CGridFaceManager* faces = CGridFaceManager::Instance();
  faces->SetFaceFolders({Scratch()});
  EXPECT_TRUE(faces->GetGridFace(L"NoSuchFace").IsEmpty());
  EXPECT_NE(faces->GetLastError().Find(L"NoSuchFace"), -1);
}

TEST_F(GridFaceManagerTest, KeysThatAreNotPlainNamesNeverReachTheDisk) {
  // The file lies one level above the folder searched, so "../secret" would reach real, non-empty
  // text if keys were simply joined to the folder. An empty answer therefore means the key was
  // refused.
  Write("secret.xml", "<GridSet/>");
  fs::create_directories(scratch_ / "sub");
  CGridFaceManager* faces = CGridFaceManager::Instance();
  faces->SetFaceFolders({qzplat::Utf8ToWide((scratch_ / "sub").string())});
  for (const wchar_t* key : {L"../secret", L"..", L"/etc/passwd", L"a b", L"", L"sub\\secret"}) {
    EXPECT_TRUE(faces->GetGridFace(key).IsEmpty()) << qzplat::WideToUtf8(key);
    EXPECT_FALSE(faces->GetLastError().IsEmpty());
  }
  EXPECT_TRUE(faces->GetGridFace(nullptr).IsEmpty());
}

TEST_F(GridFaceManagerTest, EarlierFolderWinsAndUtf8IsDecoded) {
  Write("Zfgcl.xml", "\xEF\xBB\xBF<GridSet><GridHeaderFace><Section Caption=\"单位\"/></GridHeaderFace></GridSet>");
  CGridFaceManager* faces = CGridFaceManager::Instance();
  faces->SetFaceFolders({SourceFaces()});
  // Going first matters: the scratch copy must win over a face of the same key in the source
  // folder. The three leading bytes of the file are the UTF-8 byte order mark, which must not
  // disturb the parser.
  faces->AddFaceFolder(Scratch(), /*first=*/true);
  EXPECT_EQ(Captions(faces->GetGridFace(CGridFaceManager::Zfgcl)), std::vector<std::wstring>{L"单位"});
}

TEST_F(GridFaceManagerTest, OversizedFileIsRefused) {
  // One byte over the limit, the smallest size that has to be refused.
  Write("Big.xml", std::string(CGridFaceManager::kMaxFaceBytes + 1, ' '));
  CGridFaceManager* faces = CGridFaceManager::Instance();
  faces->SetFaceFolders({Scratch()});
  EXPECT_TRUE(faces->GetGridFace(L"Big").IsEmpty());
  EXPECT_NE(faces->GetLastError().Find(L"Big"), -1);
}

}  // namespace
