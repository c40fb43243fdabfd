/*
 * Keeps the register of placed furniture pieces and answers questions from it, such as which table
 * is free or whether one more counter may be placed. A piece enters through AddData, which puts it
 * on allFurniture and on the list of its working kind, together with the station or farm count
 * beside it; RemoveData takes it off again. Loading a layout clears the old pieces, makes the zone
 * parents and spawns the saved entries, and only then links food passes and groups tables, since
 * both need the full set of pieces. Loops that call into pieces mostly walk a snapshot, because
 * such calls may change the lists.
 */
#include "Scripts/Building/Data/FurnitureDataManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"
#include "Scripts/Furniture/NotInteract/WindowFurniture.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/Save/FurniturePresetSo.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace Data {
ZEVE_REGISTER_COMPONENT(FurnitureDataManager);

using Furniture::MultiInteract::CookingCounterFurniture;
using Furniture::MultiInteract::FridgeFurniture;
using Furniture::NotInteract::ChairFurniture;
using Furniture::NotInteract::WindowFurniture;
using Furniture::SingleInteract::AnimalStableFurniture;
using Furniture::SingleInteract::DishDeliverFurniture;
using Furniture::SingleInteract::FoodDeliverFurniture;
using Furniture::SingleInteract::PlantPlotFurniture;
using Furniture::SingleInteract::PreparationCounterFurniture;
using Tessarets::FurnitureData::FurnitureCategoryBase;

namespace {
// Dead references go along with the piece, so passing null is a way to purge a list. The match is
// by raw address: a piece handed over as FurnitureBase is found in a list of its own kind only
// while both pointers have the same address.
template <class T>
void EraseRef(std::vector<zeve::Ref<T>>& list, const void* piece) {
  std::erase_if(list, [&](const zeve::Ref<T>& r) { return !r || static_cast<const void*>(r.get()) == piece; });
}
template <class T>
bool Contains(const std::vector<zeve::Ref<T>>& list, const void* piece) {
  return std::any_of(list.begin(), list.end(), [&](const zeve::Ref<T>& r) { return static_cast<const void*>(r.get()) == piece; });
}
// Copies the live pointers out, so that a call which adds or removes pieces during a loop cannot
// invalidate the iteration over the registry's own list.
template <class T>
std::vector<T*> Snapshot(const std::vector<zeve::Ref<T>>& list) {
  std::vector<T*> out;
  out.reserve(list.size());
  for (const auto& r : list)
    if (r) out.push_back(r.get());
  return out;
}
// A piece that stands on no cell is in no zone, so the answer is false for every zone asked about.
bool OnZone(const Furniture::BaseClass::FurnitureBase& piece, Zone::ShopZone zone) {
  const Grid::GridCellData* cell = piece.GetCurrentGridCellData();
  return cell && cell->zoneID.shopZone == zone;
}
// A station's entry; logged once per call site when the station has none.
template <class Map>
auto* StationEntry(Map& dic, const BaseStationInCookingZone* station) {
  auto it = dic.find(station);
  if (it == dic.end()) {
    zeve::Log::Warning("[FurnitureDataManager]No counter list for station " + station->name());
    // The cast gives this null the same pointer type as the return below, const or not as the map
    // is; with a plain nullptr the auto* return type could not be deduced.
    return static_cast<decltype(&it->second)>(nullptr);
  }
  return &it->second;
}

// A working kind's list: a piece of kind T joins or leaves `List`, and `Also` keeps what is
// counted beside it. False when the piece is of another kind.
using Enlister = bool (*)(FurnitureDataManager&, Furniture::BaseClass::FurnitureBase*, bool joining);
// The default for kinds that have nothing to keep beside their list.
template <class T>
void NothingElse(FurnitureDataManager&, T&, bool) {}
// The list and the extra step are template arguments, so each row of kKinds becomes a plain
// function pointer with the same signature, whatever the kind.
template <class T, FurnitureDataManager::RefList<T> FurnitureDataManager::*List,
          void (*Also)(FurnitureDataManager&, T&, bool) = NothingElse<T>>
bool Enlist(FurnitureDataManager& m, Furniture::BaseClass::FurnitureBase* piece, bool joining) {
  T* p = dynamic_cast<T*>(piece);
  if (!p) return false;
  // There is no duplicate test here; AddData has already refused a piece that is on allFurniture.
  if (joining)
    (m.*List).emplace_back(p);
  else
    EraseRef(m.*List, piece);
  Also(m, *p, joining);
  return true;
}

// Lone tables and hosts are also on tableList (a joined child never is).
void TableAlso(FurnitureDataManager& m, FurnitureDataManager::TableFurniture& table, bool joining) {
  // Leaving erases the table whether or not it has a parent, since SetupTableHost may have changed
  // its standing after it joined. Joining looks at tableParent at that moment only.
  if (!joining)
    EraseRef(m.tableList, &table);
  else if (!table.tableParent)
    m.tableList.emplace_back(&table);
}
// The counter is filed under the station it names at this moment. The station must therefore be
// set before AddData, and be the same one at RemoveData, or the piece is not found under it.
void PreparationAlso(FurnitureDataManager& m, PreparationCounterFurniture& prep, bool joining) {
  if (joining)
    m.PlaceStationInKitchen(prep.processedStationData.get(), &prep);
  else
    m.RemoveStationInKitchen(prep.processedStationData.get(), &prep);
}
void CookingAlso(FurnitureDataManager& m, CookingCounterFurniture& cook, bool joining) {
  if (joining)
    m.PlaceStationInKitchen(cook.cookingStationData.get(), &cook);
  else
    m.RemoveStationInKitchen(cook.cookingStationData.get(), &cook);
}
// Farm life is counted by its kind asset rather than listed by station, so two plots of the same
// kind raise one counter to 2.
template <class T>
void FarmLifeAlso(FurnitureDataManager& m, T& piece, bool joining) {
  if (joining)
    m.PlaceFarmLifeInFarm(piece.GetFurnitureBaseSo());
  else
    m.RemoveFarmLifeInFarm(piece.GetFurnitureBaseSo());
}

// Each working kind once; a piece joins the first list whose kind it is.
using M = FurnitureDataManager;
// Order matters if one kind derives from another: the derived kind has to come first, because the
// loops stop at the first match. A piece that matches no row stays on allFurniture alone.
constexpr Enlister kKinds[] = {
    Enlist<M::TableFurniture, &M::allTableList, TableAlso>,
    Enlist<M::DoorFurniture, &M::doorList>,
    Enlist<FoodDeliverFurniture, &M::foodDeliverList>,
    Enlist<DishDeliverFurniture, &M::dishDeliverList>,
    Enlist<PreparationCounterFurniture, &M::preparationCounterList, PreparationAlso>,
    Enlist<CookingCounterFurniture, &M::cookingCounterList, CookingAlso>,
    Enlist<FridgeFurniture, &M::fridgeList>,
    Enlist<WindowFurniture, &M::windowList>,
    Enlist<ChairFurniture, &M::chairList>,
    Enlist<PlantPlotFurniture, &M::plantPlotList, FarmLifeAlso<PlantPlotFurniture>>,
    Enlist<AnimalStableFurniture, &M::animalStableList, FarmLifeAlso<AnimalStableFurniture>>,
};
}  // namespace

void FurnitureDataManager::Awake() {
  Singleton::Awake();
  FillStationEntries();
}

// Gives each cooking and processing station an entry up front, because placing and counting only
// look entries up and never create them. try_emplace leaves an existing list as it is, so a second
// call loses nothing.
void FurnitureDataManager::FillStationEntries() {
  for (CookingStationDataSO* s : zeve::AssetDatabase::All<CookingStationDataSO>()) stationInKitchenDic.try_emplace(s);
  for (ProcessedStationDataSO* s : zeve::AssetDatabase::All<ProcessedStationDataSO>()) stationInKitchenDic.try_emplace(s);
}

// --- registration ---

void FurnitureDataManager::AddData(FurnitureBase* piece) {
  if (!piece) return;
  // The test has to come before the kinds are asked: the farm counters have no duplicate check of
  // their own and would be raised twice for one piece.
  if (Contains(allFurniture, piece)) {
    zeve::Log::Warning("[FurnitureDataManager]" + piece->gameObject().name() + " is registered already");
    return;
  }
  allFurniture.emplace_back(piece);
  for (Enlister enlist : kKinds)
    if (enlist(*this, piece, true)) break;
}

// Runs the same table as AddData with joining false, so whatever a kind adds on the way in must
// have its counterpart in the same Also function.
void FurnitureDataManager::RemoveData(FurnitureBase* piece) {
  if (!piece) return;
  EraseRef(allFurniture, piece);
  for (Enlister enlist : kKinds)
    if (enlist(*this, piece, false)) break;
}

// Empties the lists only. The pieces themselves stay in the scene; RemoveEverything is the one
// that destroys them.
void FurnitureDataManager::RemoveAll() {
  allFurniture.clear();
  allTableList.clear();
  tableList.clear();
  doorList.clear();
  foodDeliverList.clear();
  dishDeliverList.clear();
  preparationCounterList.clear();
  cookingCounterList.clear();
  fridgeList.clear();
  windowList.clear();
  chairList.clear();
  plantPlotList.clear();
  animalStableList.clear();
}

// --- set-up passes ---

void FurnitureDataManager::SetupTableHost() {
  // Joins tables that stand one above another in a column under one host. Take tables at (3,4),
  // (3,5) and (3,6): the first opens column 3 with itself and (3,5), the second adds (3,6), and
  // the third finds its neighbour already there. The last in the run, (3,6), becomes host, the
  // other two become its children, and only the host stays on tableList.
  tableHostDictionary.clear();
  tableHostColumnOrder.clear();
  // Purges dead references first, since the sort and both loops below dereference every entry
  // without a test.
  EraseRef(allTableList, nullptr);
  // Stable, so tables of one row keep their registry order.
  std::stable_sort(allTableList.begin(), allTableList.end(), [](const auto& a, const auto& b) {
    // A table without a grid position sorts to the front; it is reset below but never joined to
    // another.
    int ya = a->currentGridPosition ? a->currentGridPosition->y : INT_MIN;
    int yb = b->currentGridPosition ? b->currentGridPosition->y : INT_MIN;
    return ya < yb;
  });
  // Starts with every table counted as lone; the children are taken out once their host is known.
  tableList = allTableList;
  for (const auto& aRef : allTableList) {
    TableFurniture* a = aRef.get();
    // Every table is reset in this loop, before any AddChild in the next one, so no reset can
    // follow a fresh grouping.
    a->ResetTable();
    if (!a->currentGridPosition) continue;
    for (const auto& bRef : allTableList) {
      TableFurniture* b = bRef.get();
      if (b == a || !b->currentGridPosition) continue;
      if (b->currentGridPosition->x != a->currentGridPosition->x) continue;
      if (std::abs(b->currentGridPosition->y - a->currentGridPosition->y) != 1) continue;
      int column = a->currentGridPosition->x;
      // One entry per column. The table that opens it goes in first, and later tables of the
      // column are reached as somebody's neighbour.
      auto [it, created] = tableHostDictionary.try_emplace(column);
      if (created) {
        it->second.emplace_back(a);
        tableHostColumnOrder.push_back(column);
      }
      if (!Contains(it->second, b)) it->second.emplace_back(b);
    }
  }
  // Follows the order in which the columns were opened, so the grouping does not depend on the
  // dictionary's own order.
  for (int column : tableHostColumnOrder) {
    auto& run = tableHostDictionary[column];
    TableFurniture* host = run.back().get();
    // Starts at the next to last entry, as the last one is the host itself, and hands over the
    // children nearest to the host's end of the run first.
    for (int i = static_cast<int>(run.size()) - 2; i >= 0; --i) {
      TableFurniture* child = run[static_cast<size_t>(i)].get();
      host->AddChild(child);
      EraseRef(tableList, child);
    }
    host->UpdateInteractGrid();
  }
  // Comes last, when tableList holds just lone tables and hosts.
  if (CustomerManager* customers = CustomerManager::Instance) customers->SetCustomerPerGroup();
}

// The light pass: chairs and table groups only. Unlike the two passes below it leaves the walking
// paths and the pieces' grid set-up alone.
void FurnitureDataManager::SetupFromSave() {
  for (TableFurniture* t : Snapshot(allTableList)) t->SetupChair();
  SetupTableHost();
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->UpdateTextInZone();
}

// The same steps as Setup, but with false passed to each SetupGrid. Doors are done before
// everything else and come round again in the second loop, since they are on allFurniture too.
void FurnitureDataManager::SetupGridWithOutChange() {
  if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateNavixPath();
  for (DoorFurniture* d : Snapshot(doorList)) d->SetupGrid(false);
  for (FurnitureBase* f : Snapshot(allFurniture)) f->SetupGrid(false);
  for (TableFurniture* t : Snapshot(allTableList)) t->SetupChair();
  SetupTableHost();
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->UpdateTextInZone();
}

// Chairs are set up before the tables are grouped, as in the other passes, and the zone texts are
// refreshed once all of that has settled.
void FurnitureDataManager::Setup() {
  if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateNavixPath();
  for (DoorFurniture* d : Snapshot(doorList)) d->SetupGrid(true);
  for (FurnitureBase* f : Snapshot(allFurniture)) f->SetupGrid(true);
  for (TableFurniture* t : Snapshot(allTableList)) t->SetupChair();
  SetupTableHost();
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->UpdateTextInZone();
}

void FurnitureDataManager::RemoveEverything() {
  // Differs from the bulk deletes further down in passing false to RemoveFurniture, and in making
  // sure that the piece is off the register and its object on the way out.
  auto silentRemove = [this](FurnitureBase* piece) {
    piece->isPlaySoundWhereRemove = false;
    piece->RemoveFurniture(false);
    RemoveData(piece);  // a kind whose removal kept it registered
    // RemoveFurniture may have destroyed the object already; the test avoids asking for it a
    // second time.
    if (!piece->gameObject().IsDestroying()) zeve::Object::Destroy(&piece->gameObject());
  };
  // Doors go last, from a snapshot taken after the other pieces are gone.
  for (FurnitureBase* piece : Snapshot(allFurniture))
    if (!dynamic_cast<DoorFurniture*>(piece)) silentRemove(piece);
  for (DoorFurniture* door : Snapshot(doorList)) silentRemove(door);
}

// Rebuilds the objects under which pieces are grouped in the scene, one per zone preset. It must
// run before pieces are created, because CreatePieceFromEntry looks its parent up in zoneSpawn.
void FurnitureDataManager::CreateZoneParents() {
  for (auto& [id, parent] : zoneSpawn)
    if (parent) zeve::Object::Destroy(parent.get());
  zoneSpawn.clear();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Zone::Data::ZoneSystem* zones = grid ? grid->zoneSystem.Get(*grid) : nullptr;
  // Without a zone system the map stays empty, and pieces are then created without a zone parent.
  if (!zones) return;
  zeve::GameObject* root = parentSpawnPath.empty() ? nullptr : zeve::GameObject::Find(parentSpawnPath);
  for (const auto& preset : zones->zoneDataArray) {
    if (!preset) continue;
    // The name is the zone kind's JSON text followed by the zone's number, which keeps several
    // zones of one kind apart.
    std::string name = nlohmann::json(preset->zoneID.shopZone).get<std::string>() + std::to_string(preset->zoneID.idZone);
    zeve::GameObject& parent = root ? root->scene()->CreateGameObject(name, root) : gameObject().scene()->CreateGameObject(name);
    zoneSpawn[preset->zoneID] = &parent;
  }
}

namespace {
// The piece already standing on one of the cells `piece` would take with its anchor at `at`.
const Furniture::BaseClass::FurnitureBase* FootprintHolder(const Furniture::BaseClass::FurnitureBase& piece,
                                                           Grid::GridSystem& grid, Grid::GridPosition at) {
  // The footprint runs left and up from the anchor: a piece 2 wide and 3 high at (5,2) takes x 5
  // and 4, and y 2, 3 and 4. Carpets are compared with carpets only and other pieces with other
  // pieces, so a table may stand on a carpet.
  const bool carpet = piece.furnitureType == Furniture::BaseClass::FurnitureType::Carpet;
  auto [width, height] = piece.GetFurnitureSize();
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      Grid::GridCellData* cell = nullptr;
      // A footprint cell that lies off the grid is skipped, not treated as taken.
      if (!grid.GetGridCellData(Grid::GridPosition(at.x - i, at.y + j), cell)) continue;
      if (carpet) {
        if (cell->isHaveCarpetFurniture && cell->carpetFurniture) return cell->carpetFurniture.get();
      } else if (cell->isHaveBuilding && cell->building) {
        return cell->building.get();
      }
    }
  return nullptr;
}
}  // namespace

// Turns one saved entry into a standing, registered piece, or returns null and logs why. The kind,
// the template and the cell are settled before anything is instantiated, so most bad entries cost
// no object. The piece is then filled from the entry, checked against the cells already taken,
// given its look and registered.
FurnitureDataManager::FurnitureBase* FurnitureDataManager::CreatePieceFromEntry(
    const Tessarets::Layout::FurnitureSaveData& entry) {
  FurnitureBaseSO* kind = entry.furnitureBaseSo.get();
  if (!kind) {
    zeve::Log::Warning("[FurnitureDataManager]A layout piece of unknown kind '" + entry.furnitureBaseSo.name() +
                       "' left out");
    return nullptr;
  }
  Tessarets::FurnitureData::FurnitureManageSo* catalogue = furnitureManageSo.get();
  std::string templateName;
  if (catalogue) {
    FurnitureCategoryBase category = kind->furnitureCategoryBase;
    // Animals find their template by animal type. Other kinds take the first template in their
    // category whose sub type equals their own, so the order of furnitureList decides between
    // equals.
    if (category == FurnitureCategoryBase::LandAnimals || category == FurnitureCategoryBase::WaterAnimals) {
      if (auto* animal = dynamic_cast<Tessarets::FurnitureData::AnimalDataSO*>(kind))
        templateName = catalogue->GetAnimalTemplate(animal->animalType);
    } else if (Tessarets::FurnitureData::FurnitureData* data = catalogue->GetFurnitureData(category)) {
      for (const std::string& name : data->furnitureList) {
        const nlohmann::json* templ = zeve::SceneManager::Template(name);
        if (!templ) continue;
        // A template that names no sub type counts as plain Furniture. If several components name
        // one, the last is used.
        auto sub = Tessarets::FurnitureData::SubFurnitureType::Furniture;
        for (const auto& c : templ->value("components", nlohmann::json::array()))
          if (c.contains("fields") && c["fields"].contains("subFurnitureType"))
            sub = c["fields"]["subFurnitureType"].get<Tessarets::FurnitureData::SubFurnitureType>();
        if (sub == kind->GetSubFurnitureType()) {
          templateName = name;
          break;
        }
      }
    }
  }
  // No catalogue, no matching category and no matching template all end here with an empty name.
  const nlohmann::json* templ = templateName.empty() ? nullptr : zeve::SceneManager::Template(templateName);
  if (!templ) {
    zeve::Log::Info(kind->name() + " can't found templateData");
    return nullptr;
  }
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* cell = nullptr;
  const zeve::Vector2 at = entry.positionToSpawn.xy();
  // Has to come before the distance test below: a comparison with a value that is not a number is
  // false, so such a position would pass as near enough.
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
    zeve::Log::Warning("[FurnitureDataManager]" + kind->name() + " has no position (not a number) and is left out");
    return nullptr;
  }
  if (!grid || !grid->GetGridCellData(at, cell)) {
    zeve::Log::Warning("[FurnitureDataManager]" + kind->name() + " lies on no cell and is left out");
    return nullptr;
  }
  // Points right of the café's first column map to it: a piece far off the grid is not on that cell.
  const zeve::Vector3 centre = Grid::GridSystem::GetWorldPosition(cell->gridPosition);
  const zeve::Vector2 size = Grid::GridSystem::GetCellSize();
  // Up to one whole cell of distance is accepted on each axis. With cells 1 wide, a point 0.4 from
  // the cell's position is kept and one 1.2 away is left out.
  if (std::fabs(at.x - centre.x) > size.x || std::fabs(at.y - centre.y) > size.y) {
    zeve::Log::Warning("[FurnitureDataManager]" + kind->name() + " lies off the grid and is left out");
    return nullptr;
  }
  auto parentIt = zoneSpawn.find(cell->zoneID);
  zeve::GameObject* parent = parentIt != zoneSpawn.end() ? parentIt->second.get() : nullptr;
  zeve::GameObject* go = zeve::SceneManager::Instantiate(*templ, parent, gameObject().scene());
  FurnitureBase* piece = go ? go->GetComponent<FurnitureBase>() : nullptr;
  if (!piece) {
    zeve::Log::Warning("[FurnitureDataManager]Template " + templateName + " has no furniture piece");
    if (go) zeve::Object::Destroy(go);
    return nullptr;
  }
  go->SetName(kind->name());
  // The piece is put at the cell's centre, not at the saved position, so small offsets in a layout
  // disappear.
  go->transform().SetPosition(cell->centerPosition);
  piece->SetMirrored(entry.IsMirrored());
  piece->pricePaid = entry.pricePaid;
  piece->isPlaySoundWhereSpawn = false;
  if (entry.hasSaveStateFarm)
    if (auto* farm = dynamic_cast<Furniture::BaseClass::FarmInteractFurniture*>(piece))
      farm->SetupStateFromSave(entry.saveStateFarm);
  int colours = static_cast<int>(kind->furnitureSpriteList.size());
  // An index outside the kind's looks falls back to the first: with 3 sprites, 0 to 2 are kept,
  // while 3 or -1 becomes 0. A kind with no sprites accepts only 0.
  int colour = entry.colorIndex >= 0 && entry.colorIndex < std::max(colours, 1) ? entry.colorIndex : 0;
  // A counter belongs to the station its kind names.
  if (auto* cook = dynamic_cast<CookingCounterFurniture*>(piece))
    if (auto* so = dynamic_cast<Tessarets::FurnitureData::CookingCounterSO*>(kind))
      cook->cookingStationData = so->cookingStationDataSo.get();
  // The station must be in place before AddData below, which files the counter under it; with a
  // null station the counter would not be counted towards the station's limit.
  if (auto* prep = dynamic_cast<PreparationCounterFurniture*>(piece))
    if (auto* so = dynamic_cast<Tessarets::FurnitureData::PreparationCounterSO*>(kind))
      prep->processedStationData = so->processedStationData.get();
  // A cell holds one piece (and one carpet): a piece whose cells an earlier one took stays out,
  // as building mode would refuse it, so a stacked slot cannot pile thousands of pieces on a cell.
  if (const FurnitureBase* holder = FootprintHolder(*piece, *grid, cell->gridPosition)) {
    zeve::Log::Warning("[FurnitureDataManager]" + kind->name() + " lies on cells " + holder->gameObject().name() +
                       " already takes and is left out");
    // AddData has not been called for this piece yet, so there is no list entry to take back here.
    zeve::Object::Destroy(go);
    return nullptr;
  }
  piece->CrateFurniturePreset(kind, colour);
  piece->SetupDeleteSelect();
  if (auto* plot = dynamic_cast<PlantPlotFurniture*>(piece)) plot->AddWork(false);
  if (auto* stable = dynamic_cast<AnimalStableFurniture*>(piece)) stable->AddWork();
  // Registered near the end, when the station, the farm state and the look are set, because
  // joining a list reads some of them.
  AddData(piece);
  return piece;
}

// Replaces everything standing with the preset's pieces. Entries are created in the preset's
// order, so where two claim the same cell the earlier one stays. Without a preset the place is
// simply left empty.
void FurnitureDataManager::CrateFurnitureFormPreset() {
  if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateNavixPath();
  RemoveEverything();
  CreateZoneParents();
  // The returned pointer is ignored on purpose: an entry that cannot be created leaves out itself
  // alone and the rest still load.
  if (Tessarets::Layout::FurniturePresetSo* preset = furniturePresetSo.get())
    for (const Tessarets::Layout::FurnitureSaveData& entry : preset->furnitureSaveData) CreatePieceFromEntry(entry);
  // Linked after the loop because a kitchen pass may be created before the diner passes it has to
  // know.
  AddFoodDeliverDinnerToList();
  // The paths are updated a second time, now that the new pieces stand.
  if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateNavixPath();
  for (TableFurniture* t : Snapshot(allTableList)) t->SetupChair();
  SetupTableHost();
}

// Moves pieces sideways by a number of columns: with amount 2, a piece at (7,3) goes to (9,3).
// Nothing happens without a grid.
void FurnitureDataManager::ShiftPieces(int amount, bool outsideDinerOnly, int minX) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return;
  // Every target is read before any piece moves: a moved piece must not block one still to move.
  std::vector<std::pair<FurnitureBase*, Grid::GridPosition>> moves;
  for (FurnitureBase* piece : Snapshot(allFurniture)) {
    if (!piece->currentGridPosition) continue;
    Grid::GridPosition from = *piece->currentGridPosition;
    if (outsideDinerOnly) {
      // In this mode the diner's pieces stay, and so does anything standing exactly in column
      // minX.
      if (OnZone(*piece, Zone::ShopZone::Diner) || from.x == minX) continue;
    }
    moves.emplace_back(piece, Grid::GridPosition(from.x + amount, from.y));
  }
  for (auto& [piece, to] : moves) {
    Grid::GridCellData* cell = nullptr;
    // A piece whose target lies off the grid stays where it is, but still has its grid set up in
    // the last loop.
    if (!grid->GetGridCellData(to, cell)) continue;
    piece->MoveFurniture(*cell);
    piece->SetSortingOrderAndPosition(*cell);
  }
  // Waits until all pieces have moved, so that no piece is set up against a neighbour's old place.
  for (auto& [piece, to] : moves) piece->SetupGrid(false);
}

// The column limit is not read when all pieces move, so INT_MIN is only a filler.
void FurnitureDataManager::MoveAllFurnitureAndSetup(int amount) { ShiftPieces(amount, false, INT_MIN); }

void FurnitureDataManager::MoveAllFurnitureAndSetupWithoutFarm(int amount, int minX) { ShiftPieces(amount, true, minX); }

// --- queries ---

FurnitureDataManager::DoorFurniture* FurnitureDataManager::NearestDoor(const zeve::Transform& character) const {
  DoorFurniture* choice = nullptr;
  int best = INT_MAX;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  for (const auto& ref : doorList) {
    if (!ref) continue;
    // The first live door is the fallback. Without a grid every distance is INT_MAX, none is
    // smaller, and this door is returned.
    if (!choice) choice = ref.get();
    int distance = grid ? grid->CheckDistance(ref->transform().position(), character.position()) : INT_MAX;
    // Strictly smaller, so of two doors at the same distance the one earlier on the list wins.
    if (distance < best) {
      best = distance;
      choice = ref.get();
    }
  }
  if (!choice) zeve::Log::Warning("[FurnitureDataManager]NearestDoor: no door stands");
  return choice;
}

FurnitureDataManager::DoorFurniture* FurnitureDataManager::GetRandomDoor() const {
  // Counted and picked in place: a door is drawn for every group.
  const auto live = [](const zeve::Ref<DoorFurniture>& d) { return static_cast<bool>(d); };
  const int count = static_cast<int>(std::count_if(doorList.begin(), doorList.end(), live));
  if (count == 0) {
    zeve::Log::Warning("[FurnitureDataManager]GetRandomDoor: no door stands");
    return nullptr;
  }
  int pick = zeve::Random::Range(0, count);
  // Counts down over live doors only, as a dead reference fails the first test before pick is
  // lowered. With pick 1 and the doors A, dead, B, A lowers it to 0 and B is returned.
  for (const zeve::Ref<DoorFurniture>& door : doorList)
    if (door && pick-- == 0) return door.get();
  return nullptr;
}

bool FurnitureDataManager::IsFreeTable(const TableFurniture& table, const DoorFurniture& door) const {
  // The plain checks come first and the path check last, because it has to ask the grid. A table
  // is taken as soon as its worker record shows work, a customer group or an assigned character.
  if (!table.isReady || table.availableSeatAmount <= 0 || table.IsHaveFoodOnTable()) return false;
  if (table.worker.working || table.worker.customerGroupID != 0 || table.worker.characterWork) return false;
  const Grid::GridPosition* served = table.FirstInteractGrid();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!served || !grid) return false;  // a table nobody can stand at is never free
  Grid::GridCellData* cell = nullptr;
  if (!grid->GetGridCellData(*served, cell)) return false;
  // Free is always meant from one door: the same table may be reachable from one and cut off from
  // another, which is why callers try every door.
  return grid->CheckIsCanGo(door.GetCurrentGridCellData(), cell);
}

bool FurnitureDataManager::IsHaveFreeTable() const {
  for (const auto& door : doorList)
    for (const auto& table : tableList)
      if (door && table && IsFreeTable(*table, *door)) return true;
  return false;
}

void FurnitureDataManager::GetMaxAvailableSeatAmount(int& amount) const {
  // The result is 1 even when no table is free, so it does not tell whether there is a seat at
  // all; IsHaveFreeTable does.
  amount = 1;
  for (const auto& door : doorList)
    for (const auto& table : tableList)
      if (door && table && table->availableSeatAmount > amount && IsFreeTable(*table, *door))
        amount = table->availableSeatAmount;
}

FurnitureDataManager::TableFurniture* FurnitureDataManager::GetTableSortByCustomerAmount(int customerAmount) {
  // Picks the tightest fit: for a group of 3 and free tables with 2, 6 and 4 seats, the 4 is
  // returned. Equal tables go to the one found first, and null means that none is large enough.
  freeTableList.clear();
  for (const auto& door : doorList)
    for (const auto& table : tableList)
      if (door && table && !Contains(freeTableList, table.get()) && IsFreeTable(*table, *door))
        freeTableList.emplace_back(table.get());
  TableFurniture* best = nullptr;
  for (const auto& table : freeTableList)
    if (table->availableSeatAmount >= customerAmount && (!best || table->availableSeatAmount < best->availableSeatAmount))
      best = table.get();
  return best;
}

// Looks at all tables, occupied or not, so it gives the upper bound for a group rather than what
// is free now. It is at least 1.
int FurnitureDataManager::GetLargestTableSeatAmount() const {
  int largest = 1;
  for (const auto& table : tableList)
    if (table) largest = std::max(largest, table->availableSeatAmount);
  return largest;
}

void FurnitureDataManager::RestInteractFurniture() {
  // Goes through tableList, so joined tables are not reset here directly, only lone ones and
  // hosts. Doors, windows and chairs are not part of this pass.
  for (auto* t : Snapshot(tableList)) t->ResetInteractFurniture();
  for (auto* f : Snapshot(foodDeliverList)) f->ResetInteractFurniture();
  for (auto* f : Snapshot(dishDeliverList)) f->ResetInteractFurniture();
  for (auto* f : Snapshot(preparationCounterList)) f->ResetInteractFurniture();
  for (auto* f : Snapshot(cookingCounterList)) f->ResetInteractFurniture();
  for (auto* f : Snapshot(fridgeList)) f->ResetInteractFurniture();
  for (auto* f : Snapshot(plantPlotList)) f->ResetInteractFurniture();
  for (auto* f : Snapshot(animalStableList)) f->ResetInteractFurniture();
}

// Hides or shows the pieces of the wall grid without touching the register, so hidden ones are
// still found and counted.
void FurnitureDataManager::SetActiveWallFurniture(bool isActive) {
  for (FurnitureBase* piece : Snapshot(allFurniture))
    if (piece->gridType == Grid::GridType::Wall) piece->gameObject().SetActive(isActive);
}

// --- food passes ---

void FurnitureDataManager::AddFoodDeliverToKitchen(FoodDeliverFurniture* pass) {
  // Adds the pass to every other pass standing in the kitchen. The zone of the pass itself is not
  // tested, so the caller has to hand in one that belongs on those lists.
  if (!pass) return;
  for (FoodDeliverFurniture* kitchenSide : Snapshot(foodDeliverList))
    if (kitchenSide != pass && OnZone(*kitchenSide, Zone::ShopZone::Kitchen) && !Contains(kitchenSide->foodDeliverList, pass))
      kitchenSide->foodDeliverList.emplace_back(pass);
}

void FurnitureDataManager::RemoveFoodDeliverToKitchen(FoodDeliverFurniture* pass) {
  for (FoodDeliverFurniture* kitchenSide : Snapshot(foodDeliverList))
    if (OnZone(*kitchenSide, Zone::ShopZone::Kitchen)) EraseRef(kitchenSide->foodDeliverList, pass);
}

// Links every kitchen pass with every diner pass. Pairs already linked are skipped, so it may be
// called again.
void FurnitureDataManager::AddFoodDeliverDinnerToList() {
  for (FoodDeliverFurniture* kitchenSide : Snapshot(foodDeliverList)) {
    if (!OnZone(*kitchenSide, Zone::ShopZone::Kitchen)) continue;
    for (FoodDeliverFurniture* dinerSide : Snapshot(foodDeliverList))
      if (OnZone(*dinerSide, Zone::ShopZone::Diner) && !Contains(kitchenSide->foodDeliverList, dinerSide))
        kitchenSide->foodDeliverList.emplace_back(dinerSide);
  }
}

int FurnitureDataManager::GetFoodDeliverInKitchenCount() const {
  int count = 0;
  for (const auto& ref : foodDeliverList)
    if (ref && OnZone(*ref, Zone::ShopZone::Kitchen)) ++count;
  return count;
}

int FurnitureDataManager::GetFridgeCount() const {
  return static_cast<int>(std::count_if(fridgeList.begin(), fridgeList.end(), [](const auto& r) { return static_cast<bool>(r); }));
}

// --- stations ---

void FurnitureDataManager::PlaceStationInKitchen(const BaseStationInCookingZone* station, FurnitureBase* piece) {
  // A counter with no station is ignored, and one already listed is not added again, which keeps
  // the count used for the limit true.
  if (!station || !piece) return;
  if (auto* list = StationEntry(stationInKitchenDic, station); list && !Contains(*list, piece)) list->emplace_back(piece);
}

void FurnitureDataManager::RemoveStationInKitchen(const BaseStationInCookingZone* station, FurnitureBase* piece) {
  if (!station) return;
  if (auto* list = StationEntry(stationInKitchenDic, station)) EraseRef(*list, piece);
}

// Returns how many live pieces of the station are placed, not a position in a list. A null or
// unknown station gives 0.
int FurnitureDataManager::GetStationInKitchenIndex(const BaseStationInCookingZone* station) const {
  if (!station) return 0;
  const auto* list = StationEntry(stationInKitchenDic, station);
  if (!list) return 0;
  return static_cast<int>(std::count_if(list->begin(), list->end(), [](const auto& r) { return static_cast<bool>(r); }));
}

// The length of the station's price list is its limit: with 3 prices, a third counter may be
// placed while 2 stand, and a fourth is refused. The value flag decides whether a refusal also
// shows the warning on the phone.
bool FurnitureDataManager::GetCanPlaceStationInKitchen(const BaseStationInCookingZone* station, bool value) const {
  if (!station) return false;
  if (GetStationInKitchenIndex(station) < static_cast<int>(station->priceList.size())) return true;
  if (value)
    if (UIPhone* phone = UIPhone::Instance) phone->OpenWarningPopup(WarningText::KitchenStationLimit);
  return false;
}

const FurnitureDataManager::RefList<FurnitureDataManager::FurnitureBase>* FurnitureDataManager::GetStationInKitchen(
    const BaseStationInCookingZone* station) const {
  // Looks the station up directly, so an unknown one gives null without the warning that
  // StationEntry logs.
  auto it = stationInKitchenDic.find(station);
  return it == stationInKitchenDic.end() ? nullptr : &it->second;
}

// Brings every placed counter of the station to the given look. Only cooking counters are
// searched, so a processing station changes nothing here and needs the function below.
void FurnitureDataManager::ChangeColorIndexToCookingStation(const BaseStationInCookingZone* station, int index) {
  for (CookingCounterFurniture* counter : Snapshot(cookingCounterList))
    if (counter->cookingStationData.get() == station) counter->UpgradeFurniture(index);
}

void FurnitureDataManager::ChangeColorIndexToProcessedStation(const BaseStationInCookingZone* station, int index) {
  for (PreparationCounterFurniture* counter : Snapshot(preparationCounterList))
    if (counter->processedStationData.get() == station) counter->UpgradeFurniture(index);
}

// --- farm counts ---

void FurnitureDataManager::PlaceFarmLifeInFarm(const FurnitureBaseSO* asset) {
  // The first piece of a kind creates its entry at zero and raises it to 1.
  if (asset) ++farmLifeDictionary[asset];
}

void FurnitureDataManager::RemoveFarmLifeInFarm(const FurnitureBaseSO* asset) {
  auto it = farmLifeDictionary.find(asset);
  // The count stops at zero, and the entry is kept for the next piece of the kind.
  if (it != farmLifeDictionary.end() && it->second > 0) --it->second;
}

int FurnitureDataManager::GetFarmLifeInFarm(const FurnitureBaseSO* asset) const {
  auto it = farmLifeDictionary.find(asset);
  return it == farmLifeDictionary.end() ? 0 : it->second;
}

// --- bulk removal ---

namespace {
void PlayDestroyAll() {
  if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->Play(SoundUI::DestroyAll);
}
}  // namespace

// Each piece is muted before it goes, so clearing the diner plays the one DestroyAll sound instead
// of one per piece. That sound plays even when there was nothing to remove.
void FurnitureDataManager::DeleteAllFurniture() {
  // A table takes its chairs with it: a chair already being removed is not sold twice.
  for (FurnitureBase* piece : Snapshot(allFurniture))
    if (!piece->isDeleting && OnZone(*piece, Zone::ShopZone::Diner)) {
      piece->isPlaySoundWhereRemove = false;
      piece->RemoveFurniture(true);
    }
  PlayDestroyAll();
}

void FurnitureDataManager::DeleteAllKitchenFurniture() {
  for (FurnitureBase* piece : Snapshot(allFurniture))
    if (OnZone(*piece, Zone::ShopZone::Kitchen) && !dynamic_cast<Furniture::NotInteract::FloorDecorationFurniture*>(piece)) {
      piece->isPlaySoundWhereRemove = false;
      piece->RemoveFurniture(true);
    }
  PlayDestroyAll();
}

void FurnitureDataManager::DeleteAllFarmFurniture() {
  // Both tests are needed: a piece that is not farm furniture stays even if it stands in the farm
  // zone. These pieces go through their own DeleteFurniture instead of RemoveFurniture.
  for (FurnitureBase* piece : Snapshot(allFurniture))
    if (auto* farm = dynamic_cast<Furniture::BaseClass::FarmInteractFurniture*>(piece);
        farm && OnZone(*farm, Zone::ShopZone::Farm))
      farm->DeleteFurniture(true);
  PlayDestroyAll();
}

void FurnitureDataManager::SetRainPlant() {
  // Waters just the plots in the Water state. A plot where a worker is busy is left to that
  // worker.
  for (PlantPlotFurniture* plot : Snapshot(plantPlotList))
    if (plot->plantState == Furniture::SingleInteract::PlantState::Water && !plot->worker.working) plot->SetWaterPlant();
}

}  // namespace Data
