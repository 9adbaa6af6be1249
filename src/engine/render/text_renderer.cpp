/*
 * Lays out tagged text in the world's font and hands it to the pen. Bounds and drawing each
 * compute the layout anew, so a changed field shows at once and nothing needs to be invalidated.
 */
#include "engine/render/text_renderer.h"

#include "engine/render/pen.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

struct FontSystem : System {
  FontSystem() {
    const std::string packaged = World::Current().package().FindFile("common", "common:font.ttf");
    // An empty path means that the package brings no font.
    font = &Font::Load(packaged.empty() ? KK_INSTALLED_FONT : packaged);
  }

  Font* font;
};

}  // namespace

KK_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
        BottomRight);
KK_CLASS(TextRenderer, Renderer, text, fontSize, alignment, size, lineSpacing);

// The font is looked up through the current world on each call.
Font& GameFont() { return *World::Get<FontSystem>().font; }

TextRenderer::TextRenderer() { color = colors::kInk; }

TextLayout TextRenderer::Layout() const {
  return LayoutText(GameFont(), text,
                    {fontSize, alignment, Rect::FromCenter({}, size), lineSpacing});
}

Rect TextRenderer::LocalBounds() const { return Layout().bounds; }

void TextRenderer::Draw(Pen& pen) const { pen.Text(Layout(), color); }

}  // namespace kk
