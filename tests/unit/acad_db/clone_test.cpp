/*
 * Checks copying objects into another database with wblockCloneObjects and within one with
 * deepCloneObjects. A call takes source ids and the block that receives the copies, and fills an
 * AcDbIdMapping with pairs of source and copy. The tests look up the copies in that mapping and
 * open them to see where their references lead. A reference to an object cloned in the same call
 * names its copy; when the referenced object stays behind, the reference is dropped across
 * databases, but the copy of an opening keeps its host within one drawing.
 */
#include <gtest/gtest.h>

#include "tests/unit/acad_db/sample_drawing.h"

using qztest::Append;
using qztest::ModelSpace;

namespace {
// Gives the copy made for a source id, or the null id if the mapping has no entry or the entry was
// not cloned. An object that is merely mapped to an existing one therefore does not pass for a
// copy.
AcDbObjectId CloneOf(const AcDbIdMapping& map, const AcDbObjectId& id) {
  // compute() looks the pair up by its key and fills in the rest, so the null id and false are
  // only starting values.
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  return map.compute(pair) && pair.isCloned() ? pair.value() : AcDbObjectId::kNull;
}
}  // namespace

TEST(WblockClone, MapsEveryPrimaryInOrderAndAppendsToTheTarget) {
  AcDbDatabase src;
  qztest::SampleDrawing s(src);
  AcDbDatabase dest;
  // The opening comes before the wall that hosts it, so the order checked below is the caller's
  // and not one that follows the references.
  AcDbObjectIdArray ids{s.opening, s.wall, s.vertex};
  AcDbIdMapping map;
  ASSERT_EQ(src.wblockCloneObjects(ids, ModelSpace(dest), map, AcDb::kDrcIgnore), Acad::eOk);
  EXPECT_EQ(map.destDb(), &dest);

  // The mapping lists the primaries first, in the order asked.
  AcDbIdMappingIter it(map);
  std::vector<AcDbIdPair> pairs;
  for (it.start(); !it.done(); it.next()) {
    AcDbIdPair p;
    it.getMap(p);
    pairs.push_back(p);
  }
  // The mapping may also hold objects that were taken along, such as layers, so only the first
  // three pairs are fixed.
  ASSERT_GE(pairs.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pairs[static_cast<std::size_t>(i)].key(), ids[i]);
    EXPECT_TRUE(pairs[static_cast<std::size_t>(i)].isPrimary());
    EXPECT_TRUE(pairs[static_cast<std::size_t>(i)].isCloned());
    EXPECT_EQ(pairs[static_cast<std::size_t>(i)].value().database(), &dest);
  }

  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(acdbOpenObject(model, ModelSpace(dest), AcDb::kForRead), Acad::eOk);
  std::vector<AcDbObjectId> inModel(model->qzEntities().begin(), model->qzEntities().end());
  model->close();
  // An exact match: what the vertex and the wall bring along, such as a dictionary or a layer,
  // must not land in model space.
  EXPECT_EQ(inModel, (std::vector<AcDbObjectId>{CloneOf(map, s.opening), CloneOf(map, s.wall), CloneOf(map, s.vertex)}));
  EXPECT_EQ(dest.qzNumOpenObjects(), 0);
  EXPECT_EQ(src.qzNumOpenObjects(), 0);
}

TEST(WblockClone, TranslatesReferencesThatFollowAndDropsTheRest) {
  AcDbDatabase src;
  qztest::SampleDrawing s(src);
  AcDbDatabase dest;
  AcDbIdMapping map;
  ASSERT_EQ(src.wblockCloneObjects(AcDbObjectIdArray{s.wall, s.opening}, ModelSpace(dest), map, AcDb::kDrcIgnore),
            Acad::eOk);
  CQzAcDwhEnt* dwh = nullptr;
  ASSERT_EQ(acdbOpenObject(dwh, CloneOf(map, s.opening), AcDb::kForRead), Acad::eOk);
  AcDbObjectId host;
  // GetHostObjId returns 1 when there is a host and 0 when there is none.
  ASSERT_EQ(dwh->GetHostObjId(host), 1);
  EXPECT_EQ(host, CloneOf(map, s.wall)) << "the host followed: the reference names its copy";
  // Closed before the pointer is reused for the copy in the second target.
  dwh->close();

  // A new mapping and target, so that the wall's copy from the first call cannot be found by the
  // second.
  AcDbIdMapping alone;
  AcDbDatabase dest2;
  ASSERT_EQ(src.wblockCloneObjects(AcDbObjectIdArray{s.opening}, ModelSpace(dest2), alone, AcDb::kDrcIgnore),
            Acad::eOk);
  ASSERT_EQ(acdbOpenObject(dwh, CloneOf(alone, s.opening), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(dwh->GetHostObjId(host), 0) << "a host left behind is no reference across databases";
  dwh->close();

  // The beam's group stays behind, and so does its reactor on the copy.
  AcDbIdMapping beams;
  ASSERT_EQ(src.wblockCloneObjects(AcDbObjectIdArray{s.beam}, ModelSpace(dest2), beams, AcDb::kDrcIgnore), Acad::eOk);
  AcDbEntity* zz = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(zz, CloneOf(beams, s.beam), AcDb::kForRead), Acad::eOk);
  // In the source the beam carries its group as a reactor. The group was not cloned, so a reactor
  // kept on the copy would name an object of another database.
  EXPECT_EQ(zz->reactors()->length(), 0);
  zz->close();
}

TEST(WblockClone, TakesExtensionDictionariesAndLayersAlong) {
  AcDbDatabase src;
  qztest::SampleDrawing s(src);
  AcDbDatabase dest;
  AcDbIdMapping map;
  // The vertex is listed first and its data names the wall, so translating ids has to work for an
  // object that comes later in the list.
  ASSERT_EQ(src.wblockCloneObjects(AcDbObjectIdArray{s.vertex, s.wall}, ModelSpace(dest), map, AcDb::kDrcIgnore),
            Acad::eOk);
  AcDbEntity* v = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(v, CloneOf(map, s.vertex), AcDb::kForRead), Acad::eOk);
  const AcDbObjectId ext = v->extensionDictionary();
  // Only the id of the dictionary is used from here on, and an id stays usable after the object is
  // closed.
  v->close();
  ASSERT_FALSE(ext.isNull());
  EXPECT_EQ(ext.database(), &dest);
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, ext, AcDb::kForRead), Acad::eOk);
  AcDbObjectId recId;
  ASSERT_EQ(dict->getAt(L"QZ_KGJ", recId), Acad::eOk);
  dict->close();
  AcDbXrecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, recId, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(rec->numValues(), 5);
  // The zero byte at the front must not end the data early, as it would if the chunk were treated
  // as text.
  EXPECT_EQ(rec->values()[0].bytes, (std::vector<unsigned char>{0x00, 0xFF, 0x10}));
  EXPECT_EQ(rec->values()[4].id, CloneOf(map, s.wall)) << "an id inside data follows its object";
  rec->close();

  // The wall's layer did not exist in the target: it was made with its colour.
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(dest.getLayerTable(layers), Acad::eOk);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(layers->getAt(L"QZ_墙", layer, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(layer->color().colorIndex(), 3);
  layer->close();
  layers->close();
}

TEST(WblockClone, DuplicateLayersAreKeptOrReplacedAsAsked) {
  for (auto drc : {AcDb::kDrcIgnore, AcDb::kDrcReplace}) {
    AcDbDatabase src;
    qztest::SampleDrawing s(src);
    AcDbDatabase dest;
    // The target already has a layer of this name, with colour 5 where the source has 3.
    const AcDbObjectId destLayer = qztest::AddLayer(dest, L"QZ_墙", 5);
    AcDbIdMapping map;
    ASSERT_EQ(src.wblockCloneObjects(AcDbObjectIdArray{s.wall}, ModelSpace(dest), map, drc), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    // Opened by the id taken before the clone, so replacing has to change the existing record
    // rather than put another in its place; what refers to the layer then stays valid.
    ASSERT_EQ(acdbOpenObject(layer, destLayer, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(layer->color().colorIndex(), drc == AcDb::kDrcIgnore ? 5 : 3);
    layer->close();
  }
}

TEST(WblockClone, RefusesBadInput) {
  AcDbDatabase src;
  qztest::SampleDrawing s(src);
  AcDbDatabase dest;
  AcDbIdMapping map;
  // The target block lies in the source database itself, which is work for deepCloneObjects.
  EXPECT_EQ(src.wblockCloneObjects(AcDbObjectIdArray{s.wall}, ModelSpace(src), map, AcDb::kDrcIgnore),
            Acad::eInvalidInput);
  EXPECT_EQ(src.wblockCloneObjects(AcDbObjectIdArray{s.wall}, AcDbObjectId::kNull, map, AcDb::kDrcIgnore),
            Acad::eNullObjectId);
  // A group is no entity, so model space cannot own a copy of it.
  EXPECT_EQ(src.wblockCloneObjects(AcDbObjectIdArray{s.group}, ModelSpace(dest), map, AcDb::kDrcIgnore),
            Acad::eIllegalEntityType);
  // The point lives in the target, so it is not the source's to clone.
  const AcDbObjectId foreign = Append(dest, new AcDbPoint());
  EXPECT_EQ(src.wblockCloneObjects(AcDbObjectIdArray{foreign}, ModelSpace(dest), map, AcDb::kDrcIgnore),
            Acad::eWrongDatabase);
}

TEST(DeepClone, CopiesWithinTheDatabaseKeepingOutsideReferences) {
  AcDbDatabase db;
  qztest::SampleDrawing s(db);
  AcDbIdMapping map;
  ASSERT_EQ(db.deepCloneObjects(AcDbObjectIdArray{s.opening}, ModelSpace(db), map), Acad::eOk);
  const AcDbObjectId copy = CloneOf(map, s.opening);
  ASSERT_FALSE(copy.isNull());
  EXPECT_NE(copy, s.opening);
  CQzAcDwhEnt* dwh = nullptr;
  ASSERT_EQ(acdbOpenObject(dwh, copy, AcDb::kForRead), Acad::eOk);
  AcDbObjectId host;
  ASSERT_EQ(dwh->GetHostObjId(host), 1);
  EXPECT_EQ(host, s.wall) << "within one drawing the copy keeps its host";
  // The copy keeps the number of the original, so this number does not tell the two apart within
  // one drawing.
  EXPECT_EQ(dwh->GetComId(), 215);
  dwh->close();
}
