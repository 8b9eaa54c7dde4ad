/*
 * Checks the containers of a drawing: dictionaries that hold objects by key, extension
 * dictionaries attached to an object, and groups that list entities. Objects are opened by id,
 * used through a raw pointer and closed by hand, after which the tests go on with the id alone.
 * Ownership decides what an erase takes along: an extension dictionary and its entries go with
 * their object. A group only refers to its members and leaves a persistent reactor on them, which
 * leads back to it.
 */
#include <gtest/gtest.h>

#include "platform/text/cstring.h"
#include "tests/unit/acad_db/test_support.h"

using qztest::Append;

namespace {
// Stores a new record holding one text under the key and returns its id. The dictionary must be
// open for write. setAt leaves the record open, so it is closed here, and the pointer must not be
// used after that.
AcDbObjectId PutXrecord(AcDbDictionary* dict, const wchar_t* key, const wchar_t* text) {
  auto* rec = new AcDbXrecord();
  rec->append(AcDbTypedValue::makeText(1, text));
  AcDbObjectId id;
  EXPECT_EQ(dict->setAt(key, rec, id), Acad::eOk);
  rec->close();
  return id;
}
}  // namespace

TEST(Dictionaries, SetGetRemoveAndIterateInOrder) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  const AcDbObjectId a = PutXrecord(nod, L"GangJinVersion", L"GangJin11G");
  const AcDbObjectId b = PutXrecord(nod, L"Second", L"x");
  AcDbObjectId found;
  EXPECT_EQ(nod->getAt(L"gangjinversion", found), Acad::eOk) << "keys ignore case";
  EXPECT_EQ(found, a);
  EXPECT_EQ(nod->getAt(L"Missing", found), Acad::eKeyNotFound);
  CString key;
  ASSERT_EQ(nod->nameAt(b, key), Acad::eOk);
  EXPECT_EQ(key, L"Second");

  std::vector<std::wstring> keys;
  std::unique_ptr<AcDbDictionaryIterator> it(nod->newIterator());
  for (; !it->done(); it->next()) keys.push_back(it->name());
  // ACAD_GROUP was not added by the test: a new database brings it along.
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"ACAD_GROUP", L"GangJinVersion", L"Second"}));

  // Setting a key again erases the object it held.
  const AcDbObjectId replaced = PutXrecord(nod, L"SECOND", L"y");
  EXPECT_TRUE(b.isErased());
  EXPECT_EQ(nod->getAt(L"Second", found), Acad::eOk);
  EXPECT_EQ(found, replaced);

  AcDbObjectId removed;
  ASSERT_EQ(nod->remove(L"GangJinVersion", removed), Acad::eOk);
  EXPECT_EQ(removed, a);
  EXPECT_FALSE(a.isErased()) << "removing keeps the object, without owner";
  AcDbObject* obj = nullptr;
  // The removed record can still be opened by its id, which is how a caller could give it a new
  // owner.
  ASSERT_EQ(acdbOpenAcDbObject(obj, a, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(obj->ownerId().isNull());
  obj->close();
  EXPECT_EQ(nod->remove(L"GangJinVersion"), Acad::eKeyNotFound);
  nod->close();
}

TEST(Dictionaries, SetAtNeedsAWritableResidentDictionary) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  // A record on the stack will do only because each setAt below is refused. One that succeeded
  // would pass it to the database, which frees what it owns.
  AcDbXrecord rec;
  AcDbObjectId id;
  EXPECT_EQ(nod->setAt(L"k", &rec, id), Acad::eNotOpenForWrite);
  nod->close();
  AcDbDictionary loose;
  EXPECT_EQ(loose.setAt(L"k", &rec, id), Acad::eNotInDatabase);
  // Opened for write this time, so that the empty key is the reason for the refusal and not the
  // open mode.
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(nod->setAt(L"", &rec, id), Acad::eInvalidKey);
  nod->close();
}

TEST(ExtensionDictionaries, BelongToTheirObjectAndGoWithIt) {
  AcDbDatabase db;
  const AcDbObjectId line = Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, line, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ent->createExtensionDictionary(), Acad::eNotOpenForWrite);
  // Turns the read open into a write open without closing, so the pointer stays in use.
  ASSERT_EQ(ent->upgradeOpen(), Acad::eOk);
  ASSERT_EQ(ent->createExtensionDictionary(), Acad::eOk);
  EXPECT_EQ(ent->createExtensionDictionary(), Acad::eAlreadyInDb);
  const AcDbObjectId ext = ent->extensionDictionary();
  ent->close();

  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, ext, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(dict->ownerId(), line);
  const AcDbObjectId data = PutXrecord(dict, L"QZ_DATA", L"payload");
  dict->close();

  ASSERT_EQ(acdbOpenAcDbEntity(ent, line, AcDb::kForWrite), Acad::eOk);
  // Only an empty extension dictionary can be released, and this one still holds QZ_DATA.
  EXPECT_EQ(ent->releaseExtensionDictionary(), Acad::eContainerNotEmpty);
  // The erase runs down the chain of owners, from the line to its dictionary and from there to the
  // record.
  ASSERT_EQ(ent->erase(), Acad::eOk);
  ent->close();
  EXPECT_TRUE(ext.isErased()) << "an erased object takes what it owns with it";
  EXPECT_TRUE(data.isErased());
}

TEST(Groups, KeepOrderedMembersAndLeadBackFromThem) {
  AcDbDatabase db;
  AcDbObjectIdArray members;
  for (int i = 0; i < 3; ++i) members.append(Append(db, new AcDbPoint(AcGePoint3d(i, 0, 0))));

  AcDbDictionary* groups = nullptr;
  ASSERT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  auto* group = new AcDbGroup(L"beam pieces");
  AcDbObjectId gid;
  // The group is put into the database before it gets members, since their reactors refer to it by
  // its id. Its name is the key it is stored under; the text given to the constructor is its
  // description.
  ASSERT_EQ(groups->setAt(L"GJSL_LIANG_207", group, gid), Acad::eOk);
  groups->close();
  EXPECT_STREQ(group->name(), L"GJSL_LIANG_207");
  ASSERT_EQ(group->append(members), Acad::eOk);
  // Three refusals follow: a member already listed, an object that is no entity (the group
  // itself), and an entity of another database. None of them may change the list, as the counts
  // below show.
  EXPECT_EQ(group->append(members[0]), Acad::eAlreadyInGroup);
  EXPECT_EQ(group->append(gid), Acad::eIllegalEntityType);
  AcDbDatabase other;
  EXPECT_EQ(group->append(Append(other, new AcDbPoint())), Acad::eWrongDatabase);
  group->close();

  // A member leads back to its group through its persistent reactor.
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, members[1], AcDb::kForRead), Acad::eOk);
  const AcDbVoidPtrArray* reactors = ent->reactors();
  ASSERT_EQ(reactors->length(), 1);
  // The array can hold plain reactor pointers as well as encoded object ids, so an entry has to be
  // tested before it is decoded as an id.
  ASSERT_TRUE(acdbIsPersistentReactor(reactors->at(0)));
  EXPECT_EQ(acdbPersistentReactorObjectId(reactors->at(0)), gid);
  ent->close();

  ASSERT_EQ(acdbOpenAcDbEntity(ent, members[0], AcDb::kForWrite), Acad::eOk);
  ent->erase();
  ent->close();
  ASSERT_EQ(acdbOpenObject(group, gid, AcDb::kForWrite), Acad::eOk);
  AcDbObjectIdArray live;
  // The first point was erased without telling the group. The list leaves it out and keeps the
  // order of the other two.
  EXPECT_EQ(group->allEntityIds(live), 2u) << "erased members are not listed";
  EXPECT_EQ(live[0], members[1]);
  EXPECT_EQ(live[1], members[2]);
  ASSERT_EQ(group->remove(members[2]), Acad::eOk);
  EXPECT_EQ(group->remove(members[2]), Acad::eNotInGroup);
  group->close();
  ASSERT_EQ(acdbOpenAcDbEntity(ent, members[2], AcDb::kForRead), Acad::eOk);
  // Leaving the group also takes its reactor off the entity, so the entity no longer leads back to
  // it.
  EXPECT_EQ(ent->reactors()->length(), 0);
  ent->close();
}
