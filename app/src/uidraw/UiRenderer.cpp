#include "uidraw/UiRenderer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "uidraw/FontFace.h"
#include "uidraw/QuadBatch.h"
#include "uidraw/SpriteFiles.h"
#include "uidraw/UiAtlas.h"
#include "uidraw/UiGl.h"
#include "uidraw/UiPainter.h"
#include "window/ForeignAllocations.h"

namespace app {

namespace {

// A build that ships its own copy of the font puts it in the content folder; otherwise the
// system's DejaVu Sans is used.
FontFace OpenUiFont(const std::filesystem::path& contentFolder) {
    const std::filesystem::path candidates[] = {
        contentFolder / "fonts" / "DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    return FontFace::Open(FindFontFile(candidates));
}

void DescribeVertices() {
    constexpr GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, r)));
}

}  // namespace

struct UiRenderer::State {
    explicit State(const std::filesystem::path& contentFolder);
    ~State();

    std::optional<SpriteArt> Sprite(const std::string& name);
    std::optional<SpriteArt> LoadSpriteFile(const std::string& name);
    void Submit(int drawableWidth, int drawableHeight);

    std::filesystem::path content;
    FontFace font;
    UiAtlas atlas;
    UiPainter painter;
    QuadBatch quads;
    UiProgram program;
    GLuint atlasTexture = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    // Sprite files by name, tried once each: nullopt for one that could not be read.
    std::unordered_map<std::string, std::optional<SpriteArt>> spriteFiles;
};

UiRenderer::State::State(const std::filesystem::path& contentFolder)
    : content(contentFolder),
      font(OpenUiFont(contentFolder)),
      atlas(font),
      painter(font, atlas, [this](const std::string& name) { return Sprite(name); }),
      program(BuildUiProgram()) {
    GLint previousTexture = 0, previousArray = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previousArray);
    atlasTexture = UploadAtlas(atlas.Image());
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeVertices();
    glBindVertexArray(previousArray);
    glBindTexture(GL_TEXTURE_2D, previousTexture);
}

UiRenderer::State::~State() {
    for (const auto& [name, art] : spriteFiles) {
        if (art) glDeleteTextures(1, &art->texture);
    }
    glDeleteTextures(1, &atlasTexture);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

std::optional<SpriteArt> UiRenderer::State::Sprite(const std::string& name) {
    auto [entry, added] = spriteFiles.try_emplace(name);
    if (added) entry->second = LoadSpriteFile(name);
    return entry->second;
}

// A sprite that cannot be shown is reported once and its Image drawn as a plain quad, so the
// screen keeps its layout and stays usable.
std::optional<SpriteArt> UiRenderer::State::LoadSpriteFile(const std::string& name) {
    std::optional<std::filesystem::path> file = SpriteFile(content, name);
    if (!file) {
        engine::Log::Warning("UI sprite \"", name, "\" is not a path inside the content folder; ",
                             "drawn as a plain quad");
        return std::nullopt;
    }
    std::string error;
    std::optional<RgbaImage> image = ReadImageFile(*file, error);
    if (!image) {
        engine::Log::Warning("UI sprite ", file->string(), " cannot be read (", error,
                             "); drawn as a plain quad");
        return std::nullopt;
    }
    return SpriteArt{UploadPicture(*image), {{0, 0}, {1, 1}}};
}

void UiRenderer::State::Submit(int drawableWidth, int drawableHeight) {
    program.shader->Use();
    glUniform2f(program.drawableSize, static_cast<float>(drawableWidth),
                static_cast<float>(drawableHeight));
    glUniform1i(program.picture, 0);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const std::vector<UiVertex>& vertices = quads.Vertices();
    // Software GL builds its drawing code at the first draw and keeps it for the process's
    // life; that is the driver's memory, not ours to account for.
    ForeignAllocations driver;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    for (const QuadRun& run : quads.Runs()) {
        bool fromAtlas = run.texture == kAtlasTexture;
        glBindTexture(GL_TEXTURE_2D, fromAtlas ? atlasTexture : run.texture);
        glUniform1i(program.readsField, fromAtlas);
        glDrawArrays(GL_TRIANGLES, run.firstVertex, run.vertexCount);
    }
}

UiRenderer::UiRenderer(const std::filesystem::path& contentFolder)
    : state_(std::make_unique<State>(contentFolder)) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(const engine::Scene& scene, int drawableWidth, int drawableHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0) return;
    // Set up before painting: a sprite seen for the first time uploads its texture.
    UiGlState state(drawableWidth, drawableHeight);
    state_->painter.Paint(scene, engine::Vec2(drawableWidth, drawableHeight), state_->quads);
    if (!state_->quads.Vertices().empty()) state_->Submit(drawableWidth, drawableHeight);
}

}  // namespace app
