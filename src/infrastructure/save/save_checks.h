#pragma once

namespace merrodale {

class GlobalConfigDataManager;
class StorageDataSo;

// A record refuses by itself what it can see is wrong. These find the rest: a level or an index that lies outside its
// table, which would otherwise fail much later and on every start. Each throws a JsonError that names the field.
// They refuse only what no game can produce, since a refusal costs the player the newest save.
void CheckGlobalRecords(const StorageDataSo& hub, const GlobalConfigDataManager& config);
void CheckMapRecords(const StorageDataSo& hub, const GlobalConfigDataManager& config);

}  // namespace merrodale
