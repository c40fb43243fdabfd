// char_demo: the characters on the real café. A new café is started headless; two employees in
// two outfits walk back and forth across its rows (one carrying a dish), turning, flipping and
// re-sorting as they go, and a customer walks to a chair, sits down, talks in a bubble and shows
// a five-second chat line.
//   char_demo [--screenshot FILE.png] [--frames N] [--walk-frame N] [--zoom SIZE] [--data-dir DIR]
// With --screenshot the run is drawn offscreen: FILE.png is the last frame (the seated, talking
// customer) and FILE-walk.png the frame given by --walk-frame (the employees on their way).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Path/Pathfinder.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Bark/BarkUI.h"
#include "Scripts/Bark/BubbleChatBehavior.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeOutfitMaterialSO.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "tools/common/DemoRun.h"

using namespace zeve;
using namespace Tessarets::EmployeeData;

namespace {

using demo::kStep;

int Fail(const std::string& why) { return demo::Fail("char_demo", why); }

// Indexes into the appearance data, by part and by colour. A hat of 0 means bareheaded in Dress;
// the other parts are looked up even for 0.
struct Outfit {
  int body, cloth, clothColour, face, eyeColour, hair, hairColour, hat, hatColour;
};

// Null when the template is unknown or cannot be instantiated; main checks for it before touching
// any component.
GameObject* Spawn(const char* templateName, const char* name) {
  const nlohmann::json* t = SceneManager::Template(templateName);
  GameObject* go = t ? SceneManager::Instantiate(*t) : nullptr;
  if (go) go->SetName(name);
  return go;
}

// Sets the parts, then applies them with the call that takes no arguments, then gives hair, cloth,
// eyes and hat their materials. The colours are looked up under the index from GetRealClothIndex,
// not under the outfit's own part number.
void Dress(CharacterAnimation& c, const EmployeeAppearanceSO& looks, const Outfit& o) {
  const EmployeeOutfitMaterialSO* m = looks.employeeOutfitMaterialSo.get();
  c.SetupEmployeeAppearance(BodyPart::Body, looks.GetEmployeeAnimationPartData(BodyPart::Body, o.body));
  c.SetupEmployeeAppearance(BodyPart::Cloth, looks.GetEmployeeAnimationPartData(BodyPart::Cloth, o.cloth));
  c.SetupEmployeeAppearance(BodyPart::Face, looks.GetEmployeeAnimationPartData(BodyPart::Face, o.face));
  c.SetupEmployeeAppearance(BodyPart::Hair, looks.GetEmployeeAnimationPartData(BodyPart::Hair, o.hair));
  // Passing null states outright that there is no hat.
  c.SetupEmployeeAppearance(BodyPart::Hat, o.hat ? looks.GetEmployeeAnimationPartData(BodyPart::Hat, o.hat) : nullptr);
  c.SetupEmployeeAppearance();
  c.SetHairMaterial(looks.GetHairMaterial(o.hairColour));
  // Without the material asset only the hair is coloured, since its material comes from looks
  // itself.
  if (m) {
    c.SetClothMaterial(m->GetOutfitWorldSpaceMaterial(looks.GetRealClothIndex(BodyPart::Cloth, o.cloth), o.clothColour));
    c.SetEyeMaterial(m->GetEyeWorldSpaceMaterial(looks.GetRealClothIndex(BodyPart::Face, o.face), o.eyeColour));
    if (o.hat) c.SetHatMaterial(m->GetHatWorldSpaceMaterial(looks.GetRealClothIndex(BodyPart::Hat, o.hat), o.hatColour));
  }
}

// The walkable diner cells, lowest row first.
std::vector<Grid::GridCellData*> DinerFloor(Grid::GridSystem& grid) {
  // The pointers lead into the grid's own dictionary, so they hold only as long as the grid keeps
  // its cells.
  std::vector<Grid::GridCellData*> out;
  for (auto& [pos, cell] : grid.gridCellDataDictionary)
    if (cell.isDiner && cell.IsWalkable() && cell.gridType == Grid::GridType::Floor) out.push_back(&cell);
  // The sort is stable, so cells of one row keep the dictionary's order; main takes near cells
  // from the front and far ones from the back.
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->gridPosition.y < b->gridPosition.y; });
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string shot, dataDir = "/tmp/zeve_char_demo";
  int frames = 420, walkFrame = 110;
  float zoom = 1.5f;
  CLI::App app{"Walks employees and a customer across the real cafe.", "char_demo"};
  app.add_option("--screenshot", shot, "write the last frame (and FILE-walk.png) as PNG");
  app.add_option("--frames", frames, "frames to run")->check(CLI::PositiveNumber);
  app.add_option("--walk-frame", walkFrame, "frame of the walking picture")->check(CLI::PositiveNumber);
  app.add_option("--zoom", zoom, "the camera's half height in world units")->check(CLI::PositiveNumber);
  app.add_option("--data-dir", dataDir, "save folder of the run");
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  if (!demo::Prepare("char_demo", dataDir, !shot.empty())) return 1;
  // The token is kept so the hook can be taken out again before the graphics shut down.
  auto renderToken = Runtime::RenderHook().Add([] { Graphics::RenderFrame(); });
  if (!demo::LoadScenes(kStep)) return Fail("the start-up scene did not finish");
  NewGameStart::Run(0, "", true);
  // Gives the new game half a minute's worth of frames at most to settle: thirty steps run before
  // the grid and the path graph are looked up.
  for (int i = 0; i < 30; ++i) Runtime::Step(kStep);

  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  auto* looks = AssetDatabase::Get<EmployeeAppearanceSO>("EmployeeAppearance");
  auto* fox = AssetDatabase::Get<CharacterDataSO>("Fox");
  if (!grid || !Path::Pathfinder::active || !looks || !fox) return Fail("the world lacks the grid, the path graph or a look");
  // Scanned once the café stands and before the first SetDestination, so the paths are searched on
  // the graph of this floor.
  Path::Pathfinder::active->Scan();
  std::vector<Grid::GridCellData*> floor = DinerFloor(*grid);
  // The second walker's far cell is floor.size() - 3, an unsigned sum that must not go below zero.
  // With exactly 4 cells that is cell 1, where it also starts, so it has nowhere to walk.
  if (floor.size() < 4) return Fail("the diner has too few walkable cells");
  // The loop below sets the camera's size and place itself each frame, so the game's own
  // controller is switched off.
  if (CameraController::Instance) CameraController::Instance->SetEnabled(false);

  // Employees: one walks bare-handed, one carries a dish, each between a near and a far cell.
  const Outfit outfits[] = {{1, 0, 0, 0, 0, 2, 0, 1, 0}, {4, 4, 3, 5, 2, 5, 3, 0, 0}};
  // The pointers belong to the spawned employee. leg is the index of the end last reached, or the
  // start, so the walker is heading for ends[leg ^ 1].
  struct Walker {
    AIMove* move;
    CharacterAnimation* animation;
    Vector3 ends[2];
    int leg = 0;
  };
  std::vector<Walker> walkers;
  for (int i = 0; i < 2; ++i) {
    GameObject* go = Spawn("Character/Employee", i ? "Employee2" : "Employee1");
    if (!go) return Fail("no employee template");
    auto* c = go->GetComponent<CharacterAnimation>();
    auto* m = go->GetComponent<AIMove>();
    m->characterWorkBehavior = &go->AddComponent<CharacterWorkBehavior>();
    const Grid::GridCellData* from = floor[i];
    // With 20 cells the first employee walks from cell 0 to 19 and the second from 1 to 17, which
    // keeps their ends apart.
    const Grid::GridCellData* to = floor[floor.size() - 1 - i * 2];
    go->transform().localPosition = from->centerPosition;
    c->SetSortingOrderIndex(i);
    Dress(*c, *looks, outfits[i]);
    m->SetDestination(to->centerPosition);
    c->PlayMoveAnimation(i ? MoveAnimation::MoveWithFood : MoveAnimation::Move);
    if (i) c->dishSpriteRenderer.Get(*c)->SetSprite("Food/Dish/ApplePie.svg");
    walkers.push_back({m, c, {from->centerPosition, to->centerPosition}});
  }

  // The customer walks to the cell beside a chair, then sits on it.
  GameObject* guest = Spawn("Character/Customer", "Customer");
  if (!guest) return Fail("no customer template");
  auto* guestAnim = guest->GetComponent<CharacterAnimation>();
  auto* guestMove = guest->GetComponent<AIMove>();
  guestAnim->SetSortingOrderIndex(0);
  guestAnim->SetupCharacterDataSo(fox);
  const Furniture::NotInteract::ChairFurniture* chair = nullptr;
  // Takes the first chair that stands on the grid. With no registry or no such chair the guest
  // uses the middle floor cell instead.
  if (auto* registry = Data::FurnitureDataManager::Instance)
    for (const auto& piece : registry->allFurniture)
      if (auto* c = dynamic_cast<const Furniture::NotInteract::ChairFurniture*>(piece.get()); c && c->currentGridPosition) {
        chair = c;
        break;
      }
  Vector3 seat = floor[floor.size() / 2]->centerPosition;
  // Copied before seat moves to the chair: if neither neighbour of the chair is walkable, the
  // guest still walks to the middle floor cell and is put on the chair from there.
  Vector3 beside = seat;
  if (chair) {
    seat = Grid::GridSystem::GetWorldPosition(*chair->currentGridPosition);
    // Looks left, then right, so the right-hand cell wins when both are walkable.
    for (int d : {-1, 1}) {
      auto [found, cell] = grid->GetGridCellData(Grid::GridPosition{chair->currentGridPosition->x + d, chair->currentGridPosition->y});
      if (found && cell->IsWalkable()) beside = cell->centerPosition;
    }
  }
  // Starts on the last floor cell, which is also the first employee's far end.
  guest->transform().localPosition = floor.back()->centerPosition;
  guestMove->SetDestination(beside);
  guestAnim->PlayMoveAnimation(MoveAnimation::Move);
  // The frame on which the guest sat down, or -1 while still walking.
  int satAt = -1;
  for (int f = 0; f < frames; ++f) {
    Runtime::Step(kStep);
    for (Walker& w : walkers)
      if (w.move->reachedEndOfPath()) {
        // The first arrival is at ends[1]: leg turns from 0 to 1 and the walker is sent back to
        // ends[0]; the next arrival turns it round again.
        w.leg ^= 1;
        w.move->SetDestination(w.ends[w.leg ^ 1]);
      }
    // satAt makes this happen once, although the path stays finished in later frames.
    if (satAt < 0 && guestMove->reachedEndOfPath()) {
      satAt = f;
      // Movement is stopped before the guest is placed by hand, so the mover does not go on
      // steering it off the seat.
      guestMove->SetCanMove(false);
      guest->transform().SetPosition(seat);
      guestAnim->SetCharacterSortingName();
      guestAnim->SetCharacterSpriteYPosition(0.1f);  // up onto the seat
      // Faces the table when the chair has one, else the chair's own cell.
      if (chair) guestAnim->LookAtCharacter(chair->table ? *chair->table->currentGridPosition : *chair->currentGridPosition);
      guestAnim->PlaySitAnimation(SitAnimation::SitStart);
    }
    // Equality fires this once, 40 frames after sitting down. In a run of 420 frames the last
    // index is 419, so the guest must sit by frame 379 to be seen talking.
    if (satAt >= 0 && f == satAt + 40) {
      guestAnim->PlaySitAnimation(SitAnimation::SitTalk1);
      if (auto* bubble = guest->GetComponent<BubbleChatBehavior>()) {
        bubble->SetTalkContextSprite("heart");
        bubble->PlayEmojiAnimation(5);
      }
      if (auto* bark = guest->GetComponent<BarkUI>()) bark->ShowUIWithDuration("!speak Lovely pancakes today!", 5, 32, nullptr);
    }
    if (Camera* cam = Camera::main()) {
      cam->orthographicSize = zoom;
      // Keeps the first employee and the guest in view by aiming at the point halfway between
      // them; z is left as it was.
      const Vector3 focus = (walkers[0].move->transform().position() + guest->transform().position()) * 0.5f;
      cam->transform().SetPosition({focus.x, focus.y + 0.4f, cam->transform().position().z});
    }
    // f counts from zero, so frame 110 is saved after the step with f = 109. A walk frame beyond
    // the number of frames writes no picture.
    if (!shot.empty() && f + 1 == walkFrame) {
      std::filesystem::path walk = shot;
      // "out/cafe.png" becomes "out/cafe-walk.png" in the same folder.
      walk.replace_filename(walk.stem().string() + "-walk" + walk.extension().string());
      if (!Graphics::SaveScreenshot(walk)) return Fail("cannot write " + walk.string());
      std::printf("wrote %s\n", walk.string().c_str());
    }
  }
  std::printf("customer %s at frame %d; employees at rows", satAt >= 0 ? "sat" : "did not sit", satAt);
  for (const Walker& w : walkers) std::printf(" %d", w.move->gridSorting);
  std::printf("\n");
  int rc = 0;
  if (!shot.empty()) {
    if (Graphics::SaveScreenshot(shot))
      std::printf("wrote %s\n", shot.c_str());
    else
      rc = Fail("cannot write " + shot);
  }
  // The looks are unloaded first, while the characters behind these pointers still exist; the
  // runtime is reset after that.
  guestAnim->UnloadCharacterDataSo();
  for (Walker& w : walkers) w.animation->UnloadEmployeeAppearance();
  Runtime::RenderHook().Remove(renderToken);
  Runtime::Reset();
  Graphics::Shutdown();
  Application::SetPlaying(false);
  return rc;
}
