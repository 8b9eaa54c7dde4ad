SELECT id, comtype, comname FROM Components WHERE id BETWEEN 5508 AND 5510 ORDER BY id;
SELECT comid, parmname, parmvalue FROM ComParmsSet_ComId WHERE comid IN (5508, 5510) ORDER BY comid, SortID, id;
SELECT comid, vectorid, parmname, parmvalue FROM VectorParms WHERE comid IN (5508, 5509) ORDER BY comid, SortID;
SELECT comid, qddetype, code, name, unit, sortqdid FROM ComponentQDDE WHERE comid BETWEEN 5500 AND 5999 ORDER BY comid, SortID;
