// ui_gallery --out DIR [--lang CODE] [--scale S]: draws every interface widget in each of its
// states, in each language, to DIR/ui_gallery_<lang>_x<scale>.png (offscreen, no window).
// The page is laid out at the reference size (1920×1080 units) and drawn at S pixels per unit,
// the density the interface scale S gives.
#include "BuildPaths.h"
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/FontChain.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

using namespace zeve;

namespace {

// The palette of every page: ink for body text, cocoa for headings and slider handles, paper for
// the background, card for light panels. The plain shapes below are filled white so that the
// colour set on their Image decides how they look.
const Color kInk{0.29f, 0.22f, 0.18f, 1};
const Color kPaper{0.97f, 0.93f, 0.86f, 1};
const Color kCard{1, 0.98f, 0.94f, 1};
const Color kPeach{0.96f, 0.67f, 0.52f, 1};
const Color kSage{0.56f, 0.71f, 0.55f, 1};
const Color kCocoa{0.55f, 0.38f, 0.29f, 1};

// Pictures drawn in code, made once a page: the engine's reset before each page drops them.
struct GalleryPictures {
  // Keyed by picture name. The map stores only pointers, and they must not be used after the
  // engine state has been reset.
  std::map<std::string, const Sprite*> made;
  void Reset() { made.clear(); }
};
const Sprite* Made(const char* name, const char* svg) {
  // try_emplace adds an empty entry only for a new name, so the SVG is parsed on the first request
  // and later calls get the stored sprite. The name alone is the key: a second picture under a
  // used name would return the first one, whatever SVG text is passed.
  auto [it, fresh] = EngineState::Of<GalleryPictures>().made.try_emplace(name, nullptr);
  if (fresh) it->second = Sprite::FromSvgText(name, svg);
  return it->second;
}

// The corners end 19 units in from the edge (1 of inset plus a radius of 18), which keeps them
// inside the 20-unit border that Panel() slices with. A larger radius needs a larger border there,
// or the curves get stretched.
const Sprite* Rounded() {
  return Made("gallery/rounded.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect x="1" y="1" width="62" height="62" rx="18" fill="#fff"/></svg>)");
}
const Sprite* Circle() {
  return Made("gallery/circle.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" fill="#fff"/></svg>)");
}
const Sprite* Check() {
  return Made("gallery/check.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><path d="M12 34 L27 48 L53 17" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/></svg>)");
}
// Unlike the white shapes, this picture carries its own colours, so its users leave the Image
// colour white. Its 120 by 90 size matters to the aspect sample in Build().
const Sprite* Cup() {
  return Made("gallery/cup.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90">
  <rect x="0" y="0" width="120" height="90" rx="14" fill="#f3d9b1"/>
  <path d="M30 30 h50 v22 a25 25 0 0 1 -50 0 z" fill="#fff" stroke="#8c614a" stroke-width="4"/>
  <path d="M80 36 a10 10 0 0 1 0 20" fill="none" stroke="#8c614a" stroke-width="4"/>
  <path d="M45 12 q6 6 0 12 M58 10 q6 6 0 12" fill="none" stroke="#c98f6b" stroke-width="3" stroke-linecap="round"/>
</svg>)");
}

// Creates widgets under one canvas at hand-picked places, measured in reference units from the top
// left with y growing downwards. The scene owns the objects; a Page keeps only a reference and a
// pointer, so it must not be used once the scene is gone.
class Page {
 public:
  explicit Page(Scene& scene) : scene_(scene) {
    root_ = &scene.CreateGameObject("Canvas");
    RectTransform::Ensure(*root_);
    Canvas& c = root_->AddComponent<Canvas>();
    // The pixel density comes from the size of the offscreen target, so the canvas must not apply
    // the player's interface scale on top of it.
    c.useInterfaceScale = false;
    GameObject& bg = Node("Background", root_, {0, 0}, {0, 0});
    // Replaces the top-left anchors that Node() set, which is why the zero size passed above does
    // no harm: the background follows the canvas size.
    RectTransform::Of(bg)->Stretch();
    bg.AddComponent<Image>().color = kPaper;
  }

  // Common base of the widgets: a child of `parent`, or of the canvas when that is null, pinned by
  // its top-left corner to its parent's top-left corner.
  GameObject& Node(const std::string& name, GameObject* parent, Vector2 topLeft, Vector2 size) {
    GameObject& go = scene_.CreateGameObject(name, parent ? parent : root_);
    RectTransform& rt = RectTransform::Ensure(go);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    // Anchored positions grow upwards while callers count downwards, so y changes sign: a button
    // asked for at {60, 150} gets {60, -150}.
    rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
    rt.SetSizeDelta(size);
    return go;
  }
  // Adds the Image that gives a widget its body. Callers that need it as a target graphic fetch it
  // from the object afterwards, so Panel() has to run before that, and once per object.
  Image& Panel(GameObject& go, Color c, const Sprite* s = Rounded()) {
    Image& img = go.AddComponent<Image>();
    img.SetSprite(s);
    img.SetType(ImageType::Sliced);
    // The 20-unit border holds the whole corner of Rounded(). Small or thin pieces, such as the
    // toggle box and the slider track, call SetBorder() again on the returned image with a larger
    // second value.
    img.SetBorder({20, 20, 20, 20}, 1.4f);
    img.color = c;
    return img;
  }
  // Puts the text on a child object named "Label" and not on `parent` itself. The component paths
  // "Placeholder/Label" and "Caption/Label" further down depend on that name.
  Text& Label(GameObject& parent, const std::string& term, float size, TextAnchor a = TextAnchor::MiddleCenter, Color c = kInk) {
    GameObject& go = scene_.CreateGameObject("Label", &parent);
    RectTransform::Ensure(go).Stretch();
    // With stretched anchors the size delta is added to the parent's size, so a 200 by 70 button
    // leaves 180 by 64 for its text.
    RectTransform::Of(go)->SetSizeDelta({-20, -6});
    Text& t = go.AddComponent<Text>();
    t.SetFontSize(size);
    t.SetAlignment(a);
    t.color = c;
    // Pointer hits should land on the widget, not on the text lying over it.
    t.raycastTarget = false;
    // An empty term leaves the text unset, for callers that compose their own string with
    // SetText() or hand the label to a Dropdown.
    if (!term.empty()) t.SetTerm(term);
    return t;
  }
  Text& Heading(const std::string& term, Vector2 at) {
    GameObject& go = Node("Heading", nullptr, at, {420, 44});
    Text& t = Label(go, term, 30, TextAnchor::MiddleLeft, kCocoa);
    t.SetBold(true);
    return t;
  }
  Button& MakeButton(Vector2 at, const std::string& term, Vector2 size = {200, 70}) {
    GameObject& go = Node("Button", nullptr, at, size);
    Panel(go, kPeach);
    Button& b = go.AddComponent<Button>();
    // Without a fade the state colour applies at once. The page is captured after only a few
    // frames, so a fade could be caught half way.
    b.colors.fadeDuration = 0;
    b.colors.highlightedColor = {1.06f, 1.06f, 1.06f, 1};
    b.colors.pressedColor = {0.9f, 0.84f, 0.8f, 1};  // dark enough to see, light enough for the ink label
    b.colors.selectedColor = {1.02f, 1.02f, 1.02f, 1};
    b.colors.disabledColor = {0.75f, 0.75f, 0.75f, 0.55f};
    b.SetTargetGraphic(go.GetComponent<Image>());
    // Dark ink on the light peach: body text keeps a 4.5:1 contrast (white came to about 2:1).
    Text& t = Label(go, term, 28, TextAnchor::MiddleCenter, kInk);
    t.SetBold(true);
    // Wrapping is turned off so that a long word stays on one line and the size range below has to
    // make it fit.
    t.SetWrap(false);
    t.SetAutoSize(true, 14, 28);  // long words shrink rather than break
    return b;
  }
  Toggle& MakeToggle(Vector2 at, const std::string& term, bool on, ToggleGroup* group = nullptr) {
    GameObject& go = Node("Toggle", nullptr, at, {230, 56});
    // An invisible image over the full 230 by 56 area gives the toggle a surface for pointer hits,
    // so the caption counts as well as the box.
    Image& hit = go.AddComponent<Image>();
    hit.color = {0, 0, 0, 0};
    GameObject& box = Node("Box", &go, {4, 6}, {44, 44});
    Panel(box, kCard).SetBorder({20, 20, 20, 20}, 2.5f);
    GameObject& frame = Node("Frame", &box, {0, 0}, {44, 44});
    (void)frame;
    GameObject& check = Node("Check", &box, {4, 4}, {36, 36});
    Image& ci = check.AddComponent<Image>();
    ci.SetSprite(Check());
    ci.color = kSage;
    GameObject& text = Node("Text", &go, {58, 0}, {172, 56});
    Text& label = Label(text, term, 26, TextAnchor::MiddleLeft);
    label.SetWrap(false);
    label.SetAutoSize(true, 14, 26);
    Toggle& t = go.AddComponent<Toggle>();
    // State colours go to the visible box, since tinting the transparent hit area would show
    // nothing.
    t.SetTargetGraphic(box.GetComponent<Image>());
    t.colors.fadeDuration = 0;
    // The path is looked up from the toggle's own object, so it must match the names "Box" and
    // "Check" given to the nodes above.
    t.graphicPath = "Box/Check";
    t.SetIsOnWithoutNotify(on);
    if (group) t.SetGroup(group);
    // Repeated after SetGroup() so that the toggle ends in the requested state even if joining the
    // group changed it.
    t.SetIsOnWithoutNotify(on);
    return t;
  }
  // Builds a track with the fill and handle as its children, then hands both to the Slider by
  // path. `whole` picks the range 0 to 10 in whole steps; otherwise the range ends at 1.
  Slider& MakeSlider(Vector2 at, Vector2 size, bool vertical, float value, bool whole) {
    GameObject& go = Node("Slider", nullptr, at, size);
    Image& hit = go.AddComponent<Image>();
    hit.color = {0, 0, 0, 0};
    GameObject& track = Node("Track", &go, {0, 0}, {0, 0});
    RectTransform& trt = *RectTransform::Of(track);
    trt.Stretch();
    // Leaves a bar 16 units thick and 20 shorter than the slider. A horizontal 420 by 50 slider
    // gets a 400 by 16 track; a vertical 50 by 180 one gets 16 by 160.
    trt.SetSizeDelta(vertical ? Vector2{-size.x + 16, -20} : Vector2{-20, -size.y + 16});
    Panel(track, {0.87f, 0.8f, 0.7f, 1}).SetBorder({20, 20, 20, 20}, 2.5f);
    GameObject& fill = Node("Fill", &track, {0, 0}, {0, 0});
    RectTransform::Of(fill)->Stretch();
    Panel(fill, kSage).SetBorder({20, 20, 20, 20}, 2.5f);
    GameObject& handle = Node("Handle", &track, {0, 0}, {40, 40});
    // Node() pins by the top-left corner; a centred pivot makes the middle of the knob mark the
    // value.
    RectTransform::Of(handle)->SetPivot({0.5f, 0.5f});
    RectTransform::Of(handle)->SetAnchoredPosition({0, 0});
    Image& hi = handle.AddComponent<Image>();
    hi.SetSprite(Circle());
    hi.color = kCocoa;
    Slider& s = go.AddComponent<Slider>();
    s.SetTargetGraphic(&hi);
    s.colors.fadeDuration = 0;
    s.direction = vertical ? SliderDirection::BottomToTop : SliderDirection::LeftToRight;
    s.wholeNumbers = whole;
    s.maxValue = whole ? 10 : 1;
    s.fillRectPath = "Track/Fill";
    s.handleRectPath = "Track/Handle";
    // Comes last because the value depends on the range and step set above: the whole-number
    // slider is given 3, which a range ending at 1 could not hold.
    s.SetValueWithoutNotify(value);
    return s;
  }
  // Makes a field with a placeholder and a separate text object. An empty `textTerm` leaves the
  // field blank, so that the placeholder is what shows.
  InputField& MakeInput(Vector2 at, const std::string& textTerm) {
    GameObject& go = Node("Input", nullptr, at, {420, 70});
    Panel(go, kCard);
    GameObject& ph = Node("Placeholder", &go, {0, 0}, {420, 70});
    Text& p = Label(ph, "Gallery/CafeName", 28, TextAnchor::MiddleLeft, {0.6f, 0.55f, 0.5f, 1});
    (void)p;
    GameObject& tx = Node("Text", &go, {0, 0}, {420, 70});
    Text& t = tx.AddComponent<Text>();
    // This text sits directly on its node, without Label()'s inset, so the margins are set by
    // hand: 15 + 390 + 15 fills the width of 420, and 5 + 60 + 5 the height of 70.
    RectTransform::Of(tx)->SetSizeDelta({390, 60});
    RectTransform::Of(tx)->SetAnchoredPosition({15, -5});
    t.SetFontSize(28);
    t.SetAlignment(TextAnchor::MiddleLeft);
    t.color = kInk;
    t.raycastTarget = false;
    InputField& f = go.AddComponent<InputField>();
    f.colors.fadeDuration = 0;
    f.SetTargetGraphic(go.GetComponent<Image>());
    f.textComponentPath = "Text";
    f.placeholderPath = "Placeholder/Label";
    f.characterLimit = 24;
    // The field holds plain text, not a term, so the translation is fetched once here. The
    // language must therefore be chosen before the page is built.
    if (!textTerm.empty()) f.SetTextWithoutNotify(Localization::Get(textTerm));
    return f;
  }
  Dropdown& MakeDropdown(Vector2 at) {
    GameObject& go = Node("Dropdown", nullptr, at, {360, 64});
    Panel(go, kCard);
    GameObject& cap = Node("Caption", &go, {0, 0}, {360, 64});
    // Left empty because the Dropdown writes the chosen option here through captionTextPath.
    Label(cap, "", 28, TextAnchor::MiddleLeft);
    GameObject& arrow = Node("Arrow", &go, {310, 12}, {40, 40});
    Text& a = Label(arrow, "", 28);
    // The arrow is a font character, not a picture, so it also takes part in the check for missing
    // glyphs.
    a.SetText("▼");
    a.color = kCocoa;
    Dropdown& d = go.AddComponent<Dropdown>();
    d.colors.fadeDuration = 0;
    d.SetTargetGraphic(go.GetComponent<Image>());
    d.captionTextPath = "Caption/Label";
    d.options = {{"Gallery/Tea", ""}, {"Gallery/Coffee", ""}, {"Gallery/Cocoa", ""}};
    // Three options of 54 make a list 162 units high. The page leaves 186 between the bottom of
    // the field (y 214) and the Images heading (y 400), so a fourth option would not fit.
    d.itemHeight = 54;
    d.fontSize = 26;
    d.listColor = kCard;
    d.itemColor = {0.99f, 0.95f, 0.88f, 1};
    d.textColor = kInk;
    return d;
  }
  GameObject* root() { return root_; }
  Scene& scene() { return scene_; }

 private:
  Scene& scene_;
  GameObject* root_ = nullptr;
};

// Lays out the whole page but drives nothing. It hands back the five buttons with their state
// numbers, the drop-down to open and the field to focus, and main() acts on them after a first
// frame. Places are fixed numbers, so a widget that grows has to be checked against its
// neighbours.
void Build(Page& p, std::vector<std::pair<Selectable*, int>>& states, Dropdown*& openDropdown, InputField*& focused) {
  // Title.
  GameObject& title = p.Node("Title", nullptr, {60, 24}, {1800, 60});
  Text& tt = p.Label(title, "", 40, TextAnchor::MiddleLeft, kCocoa);
  tt.SetText(Localization::Get("Gallery/Title") + " — " + Localization::LanguageName(Localization::CurrentLanguageCode()));
  tt.SetBold(true);

  // Buttons in each state.
  p.Heading("Gallery/Buttons", {60, 100});
  // The order is tied to SetStates(): a name's index is the state number that its button will be
  // put into. The last button starts at 60 + 4 * 210 = 900 and ends at 1090, 30 short of the
  // lists.
  const char* names[] = {"Gallery/Normal", "Gallery/Hover", "Gallery/Pressed", "Gallery/Selected", "Gallery/Disabled"};
  // Five buttons with room between them and before the lists on their right (x 1120).
  for (int i = 0; i < 5; ++i) states.push_back({&p.MakeButton({60.0f + i * 210, 150}, names[i], {190, 70}), i});

  // Toggles: off, on, disabled, and a group of three.
  p.Heading("Gallery/Toggles", {60, 250});
  p.MakeToggle({60, 300}, "Gallery/Music", true);
  p.MakeToggle({310, 300}, "Gallery/Sound", false);
  Toggle& dis = p.MakeToggle({560, 300}, "Gallery/Disabled", true);
  // Switched on and then disabled, so the sample shows the check mark in the disabled look too.
  dis.SetInteractable(false);
  // An object without size or graphic that only carries the group. The three toggles are not its
  // children; they join through the pointer passed to MakeToggle().
  GameObject& groupGo = p.Node("Group", nullptr, {0, 0}, {0, 0});
  ToggleGroup& group = groupGo.AddComponent<ToggleGroup>();
  p.MakeToggle({60, 365}, "Gallery/Small", false, &group);
  p.MakeToggle({300, 365}, "Gallery/Medium", true, &group);
  p.MakeToggle({540, 365}, "Gallery/Large", false, &group);

  // Sliders.
  p.Heading("Gallery/Sliders", {60, 440});
  GameObject& vol = p.Node("VolumeLabel", nullptr, {60, 490}, {200, 50});
  p.Label(vol, "Gallery/Volume", 26, TextAnchor::MiddleLeft);
  p.MakeSlider({260, 490}, {420, 50}, false, 0.65f, false);
  Slider& whole = p.MakeSlider({260, 555}, {420, 50}, false, 3, true);
  GameObject& val = p.Node("Value", nullptr, {690, 555}, {100, 50});
  Text& vt = p.Label(val, "", 26);
  vt.SetWrap(false);
  // Read back from the slider and not written as a constant, so the label shows the value the
  // slider really holds.
  vt.SetText(std::to_string(static_cast<int>(whole.value())) + " / 10");
  p.MakeSlider({800, 440}, {50, 180}, true, 0.4f, false);
  Slider& sd = p.MakeSlider({880, 440}, {50, 180}, true, 0.8f, false);
  sd.SetInteractable(false);

  // Input fields: placeholder, filled, focused with a composition and a selection.
  p.Heading("Gallery/Inputs", {60, 640});
  p.MakeInput({60, 690}, "");
  p.MakeInput({500, 690}, "Gallery/Typed");
  focused = &p.MakeInput({60, 775}, "Gallery/Typed");

  // Drop-downs: closed and open.
  p.Heading("Gallery/Dropdowns", {1120, 100});
  p.MakeDropdown({1120, 150});
  openDropdown = &p.MakeDropdown({1500, 150});
  // Index 1 is Gallery/Coffee, so the open list shows a chosen entry that is not simply the first.
  openDropdown->SetValueWithoutNotify(1);

  // Images: simple, preserved aspect, sliced, filled.
  p.Heading("Gallery/Images", {1120, 400});
  GameObject& i1 = p.Node("Simple", nullptr, {1120, 450}, {120, 90});
  i1.AddComponent<Image>().SetSprite(Cup());
  GameObject& i2 = p.Node("Aspect", nullptr, {1255, 450}, {150, 90});
  Image& a2 = i2.AddComponent<Image>();
  a2.SetSprite(Cup());
  // The cup is 120 by 90 in a box of 150 by 90. Keeping its proportions leaves 30 units of width
  // unused, which the translucent frame over the same rectangle makes visible.
  a2.SetPreserveAspect(true);
  GameObject& i2b = p.Node("AspectFrame", nullptr, {1255, 450}, {150, 90});
  Image& frame = p.Panel(i2b, {0.55f, 0.38f, 0.29f, 0.25f});
  frame.raycastTarget = false;
  GameObject& i3 = p.Node("Sliced", nullptr, {1420, 450}, {120, 90});
  p.Panel(i3, kSage);
  struct Fill {
    FillMethod m;
    int origin;
    float amount;
  } fills[] = {{FillMethod::Horizontal, 0, 0.6f}, {FillMethod::Vertical, 0, 0.4f}, {FillMethod::Radial360, 2, 0.65f}};
  // Each sample is two cups in the same place: a faint one for the full shape and a partly filled
  // one above it. They start at x 1120, 1260 and 1400, and the last ends at 1520, before the
  // scroll view at 1560.
  for (int i = 0; i < 3; ++i) {
    GameObject& back = p.Node("FillBack", nullptr, {1120.0f + i * 140, 560}, {120, 90});
    Image& b = back.AddComponent<Image>();
    b.SetSprite(Cup());
    b.color = {1, 1, 1, 0.25f};
    GameObject& f = p.Node("Filled", nullptr, {1120.0f + i * 140, 560}, {120, 90});
    Image& img = f.AddComponent<Image>();
    img.SetSprite(Cup());
    img.SetType(ImageType::Filled);
    img.SetFillMethod(fills[i].m, fills[i].origin, true);
    img.SetFillAmount(fills[i].amount);
  }

  // Scroll view of orders, scrolled part way, clipped by its mask.
  p.Heading("Gallery/Scroll", {1560, 400});
  GameObject& view = p.Node("ScrollView", nullptr, {1560, 450}, {300, 200});
  p.Panel(view, kCard);
  view.AddComponent<RectMask>();
  ScrollRect& sr = view.AddComponent<ScrollRect>();
  GameObject& content = p.Node("Content", &view, {0, 0}, {300, 10});
  // Anchored along the view's top edge from side to side, so the width delta of 0 set next means
  // exactly as wide as the view.
  RectTransform::Of(content)->SetAnchors({0, 1}, {1, 1});
  RectTransform::Of(content)->SetSizeDelta({0, 10});
  auto& vl = content.AddComponent<VerticalLayoutGroup>();
  vl.padding = {10, 10, 10, 10};
  vl.spacing = 8;
  vl.childForceExpandWidth = true;
  // Replaces the provisional height of 10 with what the rows need: 8 * 48 for the rows, 7 * 8
  // between them and 20 of padding, 460 in all. The view is 200 high, which leaves 260 to scroll.
  content.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 8; ++i) {
    GameObject& row = p.scene().CreateGameObject("Row", &content);
    RectTransform::Ensure(row);
    auto& le = row.AddComponent<LayoutElement>();
    le.preferredHeight = 48;
    p.Panel(row, i % 2 ? kPeach : kSage).SetBorder({20, 20, 20, 20}, 2);
    p.MakeButton({0, 0}, "").gameObject().SetActive(false);
    Text& t = p.Label(row, "", 24, TextAnchor::MiddleLeft, kInk);  // readable on peach and sage
    t.SetText(Localization::Get("Gallery/Row") + " #" + std::to_string(i + 1));
    row.AddComponent<Button>().SetTargetGraphic(row.GetComponent<Image>());
  }
  sr.SetContent(RectTransform::Of(content));
  sr.SetViewport(RectTransform::Of(view));
  // Moves the content up by 90. The first row (10 to 58) is then out of sight and the second (66
  // to 114) is cut by the mask, which shows that clipping works.
  RectTransform::Of(content)->SetAnchoredPosition({0, 90});

  // Texts: rich text, outline and shadow, a wrapped paragraph, auto-size.
  p.Heading("Gallery/Text", {1120, 680});
  GameObject& rich = p.Node("Rich", nullptr, {1120, 730}, {760, 90});
  p.Label(rich, "Gallery/Rich", 26, TextAnchor::UpperLeft);
  GameObject& os = p.Node("Outline", nullptr, {1120, 830}, {760, 60});
  Text& ot = p.Label(os, "Gallery/Outline", 36, TextAnchor::MiddleLeft, {1, 0.95f, 0.85f, 1});
  ot.SetOutline(2.5f, kCocoa);
  ot.SetShadow(true, {3, -3}, {0, 0, 0, 0.35f});
  ot.SetBold(true);
  GameObject& para = p.Node("Paragraph", nullptr, {60, 870}, {900, 130});
  p.Panel(para, kCard);
  p.Label(para, "Gallery/Paragraph", 26, TextAnchor::UpperLeft);
  GameObject& as = p.Node("AutoSize", nullptr, {1120, 900}, {260, 80});
  p.Panel(as, {0.87f, 0.8f, 0.7f, 1});
  // The same term appears again below in a smaller box with a lower minimum size, so the two show
  // how far the text shrinks from 40 to fit.
  p.Label(as, "Gallery/AutoSize", 40).SetAutoSize(true, 12, 40);
  GameObject& as2 = p.Node("AutoSize2", nullptr, {1400, 900}, {160, 60});
  p.Panel(as2, {0.87f, 0.8f, 0.7f, 1});
  p.Label(as2, "Gallery/AutoSize", 40).SetAutoSize(true, 8, 40);
}

// Calls the handlers that real input would reach, using a default event. State 0 is left alone,
// and nothing is released or left again, so the looks last until the capture.
void SetStates(std::vector<std::pair<Selectable*, int>>& states) {
  PointerEventData d;
  for (auto& [s, st] : states) {
    if (st == 1) s->OnPointerEnter(d);
    // A press starts with the pointer over the button, so the enter event comes before the down
    // event.
    if (st == 2) s->OnPointerEnter(d), s->OnPointerDown(d);
    if (st == 3) s->OnSelect();
    if (st == 4) s->SetInteractable(false);
  }
}

}  // namespace

// Opens one offscreen renderer per scale and draws a page per language with it: reset, build, one
// frame, drive the widgets, two frames, check the glyphs, save. Page failures are counted and the
// run goes on, ending with 1; a scale out of range stops it with 2, and a renderer that does not
// open with 1.
int main(int argc, char** argv) {
  std::filesystem::path out;
  std::vector<std::string> langs{"en", "ja", "zh-CN", "zh-TW", "ru"};
  std::vector<float> scales{1.0f, 1.5f};
  CLI::App app{"Draws every interface widget in each of its states, in each language.", "ui_gallery"};
  app.add_option("--out", out, "the folder of the pages")->type_name("DIR")->required();
  // The callback replaces the whole default list, so giving the option limits the run to that one
  // language. --scale works the same way.
  app.add_option_function<std::string>("--lang", [&](const std::string& code) { langs = {code}; },
                                       "only this language (default: all five)")
      ->type_name("CODE");
  app.add_option_function<float>("--scale", [&](float scale) { scales = {scale}; },
                                 "only this interface scale (default: 1 and 1.5)")
      ->type_name("S");
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  std::error_code ec;
  // The error code overload keeps a failure here from throwing; its result is not looked at.
  std::filesystem::create_directories(out, ec);
  auto prefs = std::filesystem::temp_directory_path() / "zeve_ui_gallery_prefs.json";
  // Each page starts from a fresh engine state, so the preferences file (the player's own choice
  // of language stays untouched) and the gallery's terms are set again after every reset.
  const auto fresh = [&] {
    Runtime::Reset();
    EngineState::Reset();
    Prefs::SetFile(prefs);
    Localization::LoadFrom(std::filesystem::path(ZEVE_SOURCE_DIR) / "tools/ui_gallery/Localization");
  };
  fresh();
  for (const std::string& f : FontChain::Describe()) std::printf("font %s\n", f.c_str());
  int failures = 0;
  for (float scale : scales) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    // The limits 0.25 and 4 are themselves outside.
    if (!(scale > 0.25f && scale < 4)) {
      std::fprintf(stderr, "ui_gallery: scale %g is out of range\n", scale);
      return 2;
    }
    // The target's size carries the scale: 1.5 gives 2880 by 1620 pixels for the same 1920 by 1080
    // layout.
    int w = static_cast<int>(1920 * scale), h = static_cast<int>(1080 * scale);
    std::string error;
    if (!Graphics::Init(GraphicsMode::Offscreen, w, h)) {
      std::fprintf(stderr, "ui_gallery: cannot open an offscreen renderer\n");
      return 1;
    }
    for (const std::string& lang : langs) {
      // Runs after the renderer is opened and once per language, so the resets inside it must
      // leave the renderer usable.
      fresh();
      if (!Localization::SetLanguage(lang)) {
        std::fprintf(stderr, "ui_gallery: no terms for %s\n", lang.c_str());
        failures++;
        continue;
      }
      Scene& scene = SceneManager::CreateScene("Gallery");
      Page page(scene);
      std::vector<std::pair<Selectable*, int>> states;
      Dropdown* open = nullptr;
      InputField* focused = nullptr;
      Build(page, states, open, focused);
      // One frame runs between building and driving, so the widgets get an update before events
      // reach them.
      Runtime::Step(1.0f / 60);
      SetStates(states);
      open->Show();
      focused->Focus();
      focused->SetCaret(2);
      // Moves the caret from 2 to 5 while extending the selection, so the stretch between those
      // positions is highlighted.
      focused->SetCaret(5, true);
      Runtime::Step(1.0f / 60);
      Runtime::Step(1.0f / 60);
      // Tofu check: every shown letter has a face.
      std::vector<Text*> texts;
      // Searches from the canvas down after the last frame, so text that widgets added beneath it
      // while running is counted too.
      page.root()->GetComponentsInChildren(texts);
      int missing = 0;
      for (Text* t : texts) missing += t->MissingGlyphs();
      // A scale of 1 is written as "x1"; others keep the first three characters of their decimal
      // form, so 1.5 ("1.500000") becomes "x1.5" and further decimals are dropped.
      auto file = out / ("ui_gallery_" + lang + "_x" + (scale == 1 ? std::string("1") : std::to_string(scale).substr(0, 3)) + ".png");
      Graphics::RenderFrame();
      bool ok = Graphics::SaveScreenshot(file);
      std::printf("%s %s (%zu texts, %d letters without a face)\n", ok ? "wrote" : "FAILED", file.string().c_str(), texts.size(), missing);
      // A page with missing glyphs is still written, so the gaps can be looked at, but it makes
      // the run fail.
      if (!ok || missing) failures++;
    }
    // The last page's objects go before the renderer that draws them is shut down.
    Runtime::Reset();
    Graphics::Shutdown();
  }
  // The preferences are pointed away from the temporary file before it is deleted, so that a later
  // save cannot bring it back.
  Prefs::SetFile({});
  std::filesystem::remove(prefs, ec);
  return failures ? 1 : 0;
}
