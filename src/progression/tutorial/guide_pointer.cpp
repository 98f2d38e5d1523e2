#include "progression/tutorial/guide_pointer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/tap_blocker.h"
#include "engine/widgets/widget.h"

namespace merrodale {
namespace {

/// A player who was busy tapping something else should not dismiss the step unread.
constexpr float kSecondsBeforeTaps = 0.3f;
constexpr float kSecondsUntilMissed = 1.5f;
constexpr float kSecondsBeforeSkip = 12;

constexpr float kHoleMargin = 20;
constexpr float kHandLength = 190;
/// The guide stands at the first of these fractions of the screen's height that keeps clear of the target.
constexpr float kSpeakerPlaces[] = {0.79f, 0.65f, 0.2f};

}  // namespace

void GuidePointer::OnEnable() {
    Widget::Of(*speaker).pin = Vec2(0.5f, kSpeakerPlaces[0]);
    OnLateUpdate(0);
}

void GuidePointer::OnLateUpdate(float deltaTime) {
    const std::optional<Rect> rect = Locate();
    shownFor += deltaTime;
    missingFor = rect ? 0 : missingFor + deltaTime;
    hole->SetActive(rect.has_value());
    if (rect) PointAt(*rect);

    const bool takesAnyTap = answer == GuideAnswer::kTapAnywhere || missingFor > kSecondsUntilMissed;
    tapAnywhere->SetActive(takesAnyTap && shownFor > kSecondsBeforeTaps);
    tapAnywhereHint->SetActive(takesAnyTap);
    if (answer != GuideAnswer::kUseTarget) return;
    blocker->hole = control;
    skip->SetActive(shownFor > kSecondsBeforeSkip);
}

std::optional<Rect> GuidePointer::Locate() {
    if (target.IsNothing()) return std::nullopt;
    const Screen& screen = GetEngine().Service<Screen>();
    const std::optional<Rect> pixels = target.point ? LocatePlace() : LocateControl();
    if (!pixels || !screen.Bounds().Contains(pixels->Center())) return std::nullopt;
    return Rect{pixels->corner / screen.PixelsPerUnit(), pixels->size / screen.PixelsPerUnit()}.Inset(-kHoleMargin);
}

std::optional<Rect> GuidePointer::LocateControl() {
    if (!control) control = scene.Find(target.path);
    if (!control || !control->IsActiveInHierarchy()) return std::nullopt;
    ScrollIntoView(*control);
    return ScreenRectOf(*control);
}

std::optional<Rect> GuidePointer::LocatePlace() const {
    const Camera* camera = Camera::Seeing(GetEngine(), target.layer);
    const std::optional<Vec3> point = target.point();
    if (camera == nullptr || !point) return std::nullopt;
    const Vec2 middle = camera->WorldToScreen(*point);
    const float radius = camera->WorldToScreen(*point + camera->Right() * target.radius).x - middle.x;
    return Rect::Around(middle, Vec2(2 * radius));
}

void GuidePointer::PointAt(const Rect& rect) {
    const Vec2 screen = GetEngine().Service<Screen>().CanvasSize();
    Widget::Of(*hole).size = rect.size;
    hole->SetLocalPosition({rect.Center().x, -rect.Center().y, 0});

    // The hand comes from the lower right, unless there is no room for it there, and just reaches into the hole.
    const bool pointsDown = rect.End().y + kHandLength > screen.y;
    const bool comesFromLeft = rect.Center().x + kHandLength > screen.x;
    const float edge = rect.size.y / 2 - kHoleMargin * 2;
    const float reach = target.point ? edge / 2 : edge;
    hand->SetLocalPosition({0, pointsDown ? reach : -reach, 0});
    hand->SetLocalScale({comesFromLeft ? -1 : 1, pointsDown ? -1 : 1, 1});

    // The camera brings a target in the world to the middle of the screen, which the guide's first place leaves free.
    if (target.point) return;
    const Rect busy = rect.Inset({0, pointsDown ? -kHandLength : 0, 0, pointsDown ? 0 : -kHandLength});
    const float speakerHeight = Widget::Of(*speaker).size.y;
    const auto overlap = [&](float place) {
        const float top = place * screen.y - speakerHeight / 2;
        return std::max(std::min(busy.End().y, top + speakerHeight) - std::max(busy.corner.y, top), 0.0f);
    };
    Widget::Of(*speaker).pin = Vec2(0.5f, *std::ranges::min_element(kSpeakerPlaces, {}, overlap));
}

}  // namespace merrodale
