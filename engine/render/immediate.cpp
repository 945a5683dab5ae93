/*
 * Gathers vertices and meshes into gui::WorldBatch records through one shared state: the model
 * matrix and its stack, the material, the colour and the batch still open. Begin copies matrix and
 * material into a new batch, Vertex appends to it, and Close hands it to gui::RecordWorld. Begin,
 * SetPass and DrawMeshNow close an open batch before starting another, so batches are recorded in
 * the order they were issued.
 */
#include "engine/render/immediate.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reset.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

struct ImmediateState {
    glm::mat4 model{1.0f};
    std::vector<glm::mat4> stack;
    MaterialRef material;
    Color32 color;
    std::optional<gui::WorldBatch> open;
};

ImmediateState& S() {
    static ImmediateState state;
    return state;
}

// The comma expression registers the callback while statics are initialised. A reset also drops an
// open batch without recording it.
const bool kResetRegistered = (RegisterReset([] { S() = ImmediateState{}; }), true);

// Matrix and material values are copied here, so a MultMatrix after Begin, or a later change to
// the material, leaves this batch as it was.
gui::WorldBatch NewBatch() {
    gui::WorldBatch batch;
    if (const Camera* camera = Camera::Current()) batch.camera = camera->Name();
    batch.matrix = S().model;
    if (S().material) {
        batch.material = S().material->name;
        const glm::vec4& c = S().material->color;
        batch.materialColor = Color{c.r, c.g, c.b, c.a};
        batch.depthTest = S().material->depthTest;
    }
    return batch;
}

// A batch without vertices draws nothing and is not recorded.
void Close() {
    if (!S().open) return;
    if (!S().open->vertices.empty()) gui::RecordWorld(std::move(*S().open));
    S().open.reset();
}

} // namespace

void Immediate::PushMatrix() { S().stack.push_back(S().model); }

void Immediate::PopMatrix() {
    if (S().stack.empty()) {
        Log::Error("Immediate: PopMatrix without a PushMatrix");
        return;
    }
    S().model = S().stack.back();
    S().stack.pop_back();
}

// The new matrix goes on the right and so acts first: after a translation and then a scale, a
// vertex is scaled, then moved.
void Immediate::MultMatrix(const glm::mat4& matrix) { S().model = S().model * matrix; }
void Immediate::LoadIdentity() { S().model = glm::mat4{1.0f}; }
glm::mat4 Immediate::ModelMatrix() { return S().model; }

void Immediate::SetPass(const MaterialRef& material) {
    S().material = material;
    if (!S().open) return;
    // Read before Close, which empties `open`.
    const gui::PrimitiveMode mode = S().open->mode;
    Close();
    Begin(mode);
}

void Immediate::Begin(gui::PrimitiveMode mode) {
    Close();
    S().open = NewBatch();
    S().open->mode = mode;
}

void Immediate::SetColor(const Color& color) { S().color = Color32::FromColor(color); }

void Immediate::Vertex(const glm::vec3& position) {
    if (!S().open) {
        Log::Error("Immediate: Vertex outside Begin and End");
        return;
    }
    S().open->vertices.push_back({position, S().color});
}

void Immediate::End() { Close(); }

void Immediate::DrawMeshNow(std::string_view mesh, const glm::mat4& matrix) {
    Close();
    gui::WorldBatch batch = NewBatch();
    batch.mesh = std::string(mesh);
    batch.matrix = matrix;
    gui::RecordWorld(std::move(batch));
}

} // namespace engine
