SELECT id, comtype, comname FROM Components WHERE id BETWEEN 5508 AND 5510 ORDER BY id;
SELECT comid, parmname, parmvalue FROM ComParmsSet_ComId WHERE comid IN (5508, 5510) ORDER BY comid, SortID, id;
SELECT comid, parmname, parmvalue FROM ComVectorParms WHERE comid IN (5508, 5509) ORDER BY comid, id;
SELECT comid, mainmode, code, name, unit FROM ComponentQDDE ORDER BY comid, id;
