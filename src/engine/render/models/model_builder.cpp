/*
 * Builds a model by walking its tree of entries. Build splits the name into model and arguments
 * and settles the theme; Use gives a definition its parameters; Visit lists the copies of an
 * entry, and VisitCopy evaluates one, then goes on to the model it uses and to its children.
 * Context is copied on the way down, so siblings do not affect each other, while the asset, its
 * meshes and the swaps are shared by the whole walk. The meshes are finished only after it, when
 * the model's height is known. A Builder serves one build, as the asset is moved out.
 */
#include "engine/render/models/model_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/models/entry_reader.h"
#include "engine/render/models/mesh_builder.h"
#include "engine/render/models/model_copies.h"
#include "engine/render/models/model_shapes.h"

namespace merrodale {
namespace {

using Arguments = std::vector<std::pair<std::string, ModelValue>>;

// The outermost model counts as the first level, so the 25th throws.
constexpr int kDeepestUse = 24;
constexpr glm::vec3 kShadeColor(0.12f, 0.12f, 0.3f);
constexpr float kShadeAlpha = 0.3f;
constexpr float kShadeLift = 0.04f;

/// What an entry inherits from those round it.
struct Context {
    const ModelDefinition* model = nullptr;
    int depth = 0;
    // An index into both the asset's parts and the builder's meshes, which grow together.
    size_t part = 0;
    // Leads from the current entry's space to that of `part`, not to the model's.
    glm::mat4 toPart{1};
    Paint paint;
};

/// In "hue=#ff8800&kind=royal&size=2" a value that starts with a letter is a word.
Arguments ParseQuery(std::string_view query) {
    Arguments arguments;
    ModelScope scope;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        // Steps over the '&' too, except after the last pair, which has none.
        query.remove_prefix(std::min(pair.size() + 1, query.size()));
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals + 1 == pair.size()) {
            throw ModelError(fmt::format("expected name=value, not \"{}\"", pair));
        }
        const std::string value(pair.substr(equals + 1));
        // The check above guarantees a first character. A formula that starts with a letter, such
        // as "min(1, 2)", stays a word here.
        const bool isWord = std::isalpha(static_cast<unsigned char>(value.front()));
        arguments.emplace_back(pair.substr(0, equals), isWord ? ModelValue(value) : ParseExpression(value)(scope));
    }
    return arguments;
}

// Points are scaled first, then turned about z, x and y, and moved last. A pair in `at` is x and
// z, so [3, 5] means (3, 0, 5), and a lone number in `rot` turns about y.
glm::mat4 ReadTransform(EntryReader& reader) {
    glm::mat4 matrix(1);
    if (const auto at = reader.Find("at")) {
        const bool onGround = at->IsList() && at->Items().size() == 2;
        matrix = glm::translate(matrix, onGround ? glm::vec3(at->Vec2().x, 0, at->Vec2().y) : at->Vec3());
    }
    if (const auto rotation = reader.Find("rot")) {
        const glm::vec3 degrees = rotation->IsNumber() ? glm::vec3(0, rotation->Number(), 0) : rotation->Vec3();
        matrix = glm::rotate(matrix, glm::radians(degrees.y), {0, 1, 0});
        matrix = glm::rotate(matrix, glm::radians(degrees.x), {1, 0, 0});
        matrix = glm::rotate(matrix, glm::radians(degrees.z), {0, 0, 1});
    }
    if (const auto scale = reader.Find("scale")) matrix = glm::scale(matrix, scale->Vec3());
    return matrix;
}

void ReadPaint(EntryReader& reader, Paint& paint) {
    if (const auto color = reader.Color("color")) {
        paint.color = *color;
        // An inherited fade belongs to the old colour. `top` is read afterwards, so an entry can
        // still set both.
        paint.top.reset();
    }
    if (const auto top = reader.Color("top")) paint.top = top;
    paint.alpha = reader.Number("alpha", paint.alpha);
    paint.unlit = reader.Number("unlit", paint.unlit);
    paint.castsShadow = reader.Flag("shadow", paint.castsShadow);
    paint.material = reader.Find("material").value_or(paint.material).Text();
    paint.stripesPerUnit = reader.Number("stripes", paint.stripesPerUnit);
}

class Builder {
public:
    Builder(ModelDetail detail, const FindModelDefinition& find)
        : withMeshes(detail == ModelDetail::kWithMeshes), find(find) {}

    ModelAsset Build(std::string_view name, const ModelScope& palette) {
        // Without a '?' the mark is the end of the name, and the query comes out empty.
        const size_t mark = std::min(name.find('?'), name.size());
        const std::string bareName(name.substr(0, mark));
        swaps = find(bareName).swaps;
        Arguments arguments = ParseQuery(name.substr(std::min(mark + 1, name.size())));
        ModelScope scope(palette, 0);
        // `theme` and `detail` are taken out of the arguments, because Use throws for any that the
        // model does not declare.
        if (const auto theme = std::ranges::find(arguments, "theme", &Arguments::value_type::first);
            theme != arguments.end()) {
            const ModelDefinition& lender = find(theme->second.Text());
            swaps = lender.swaps;
            EntryReader reader(lender.root, scope);
            reader.Blaming([&] { reader.ApplyTheme(); });
            arguments.erase(theme);
        }
        if (const auto detail = std::ranges::find(arguments, "detail", &Arguments::value_type::first);
            detail != arguments.end()) {
            scope.DefineTheme(detail->first, detail->second);
            arguments.erase(detail);
        }

        // Resolved only now, so that the theme's swaps can replace the outermost model too.
        const ModelDefinition& model = Resolve(bareName);
        asset.name = name;
        asset.isStatic = model.isStatic;
        asset.hasMeshes = withMeshes;
        // Belongs to the part that the asset starts out with.
        meshes.emplace_back(glm::mat4(1), model.isStatic);
        Use(model, arguments, scope, {});

        // Finish divides by this height, so it must exceed zero. A model 0.4 high is darkened over
        // 0.4, one 9 high only over its lowest 1.
        float top = 0.01f;
        for (const MeshBuilder& part : meshes) {
            top = std::max(top, part.Top());
        }
        for (size_t part = 0; part < meshes.size(); ++part) {
            asset.parts[part].meshes = meshes[part].Finish(std::min(top, 1.0f));
        }
        // Without the move a member would be copied, meshes and all.
        return std::move(asset);
    }

private:
    void Use(const ModelDefinition& model, const Arguments& arguments, const ModelScope& outer, Context context) {
        if (++context.depth > kDeepestUse) throw ModelError(model.root.where + ": the model uses itself");
        context.model = &model;
        // Compared by pointer, so a model used twice adds its clips once.
        if (model.clips && std::ranges::count(asset.clips, model.clips) == 0) asset.clips.push_back(model.clips);
        // Only a model that sits unmoved in the root part adds views, and insert keeps the outer
        // model's view where names clash.
        if (context.part == 0 && context.toPart == glm::mat4(1))
            asset.views.insert(model.views.begin(), model.views.end());

        ModelScope scope(outer, 0, ModelScope::Kind::kModel);
        for (const auto& argument : arguments) {
            if (std::ranges::count(model.parameters, argument.first, &ModelEntry::Bindings::value_type::first) == 0) {
                throw ModelError(fmt::format("{}: no parameter \"{}\"", model.root.where, argument.first));
            }
        }
        EntryReader reader(model.root, scope);
        reader.Blaming([&] {
            // Defined in order, in the scope that `reader` works with, so a fallback can build on
            // earlier parameters.
            for (const auto& [name, fallback] : model.parameters) {
                const auto given = std::ranges::find(arguments, name, &Arguments::value_type::first);
                scope.Define(name, given != arguments.end() ? given->second : reader.Evaluate(name, fallback));
            }
        });
        Visit(model.root, 0, scope, context);
    }

    void Visit(const ModelEntry& entry, uint32_t branch, const ModelScope& outer, const Context& context) {
        if (!withMeshes && !MayHoldParts(entry, context.model->folder, context.depth)) return;
        ModelScope entryScope(outer, branch);
        EntryReader reader(entry, entryScope);
        uint32_t index = 0;
        for (const ModelCopy& copy : reader.Blaming([&] { return ListCopies(reader); })) {
            ModelScope scope(entryScope, index++);
            for (const auto& [name, value] : copy.variables) {
                scope.Define(name, value);
            }
            // Each copy starts from the same context, or transforms and opened parts would carry
            // over to the next.
            Context inner = context;
            // The placement comes before the entry's own transform, so `rot` turns each copy on
            // its spot rather than the whole row.
            inner.toPart *= copy.placement;
            VisitCopy(entry, scope, inner);
        }
    }

    void VisitCopy(const ModelEntry& entry, ModelScope& scope, Context& context) {
        EntryReader reader(entry, scope);
        const ModelDefinition* used = nullptr;
        Arguments arguments;
        // The used model and the children are visited outside this call, so that their errors are
        // not blamed on this entry as well.
        const bool present = reader.Blaming([&] {
            for (const auto& [name, expression] : entry.lets) {
                scope.Define(name, reader.Evaluate(name, expression));
            }
            // Checked before OpenPart, so an absent copy leaves no part behind.
            if (!reader.Flag("if", true)) return false;
            reader.ApplyTheme();
            context.toPart *= ReadTransform(reader);
            if (entry.Has("part")) OpenPart(reader, context);
            for (const auto& [name, expression] : entry.arguments) {
                arguments.emplace_back(name, reader.Evaluate(name, expression));
            }
            if (entry.Has("use")) used = &Resolve(FullName(reader.Value("use").Text(), context.model->folder));
            // Last, so that the dice rolled for anything above fall the same way without meshes.
            if (withMeshes) AddShape(reader, context);
            return true;
        });
        if (!present) return;

        // Use gets its own context, so parts opened inside the used model do not become parents of
        // the children below.
        if (used) Use(*used, arguments, scope, context);
        // Use opens its scope with 0. Children that Visit skips are counted too, so the others get
        // the same numbers at either detail.
        uint32_t branch = 1;
        for (const ModelEntry& child : entry.children) {
            Visit(child, branch++, scope, context);
        }
    }

    // A part's object is only moved and turned. Scaling and mirroring go into its shapes, so that clips find every
    // part at scale 1 and a turn about x swings both of a mirrored pair forwards.
    void OpenPart(EntryReader& reader, Context& context) {
        const glm::mat4& matrix = context.toPart;
        if (glm::determinant(matrix) == 0) throw ModelError("a part cannot be scaled to nothing");
        const glm::vec3 up = glm::normalize(glm::vec3(matrix[1]));
        // Built from y and z alone, the axes are a pure rotation even for a mirrored matrix: with
        // x scaled by -1, `across` is still y cross z = (1, 0, 0).
        const glm::vec3 across = glm::normalize(glm::cross(up, glm::vec3(matrix[2])));
        const glm::mat3 axes(across, up, glm::cross(across, up));
        glm::mat4 local(axes);
        local[3] = matrix[3];

        ModelPart part;
        part.name = reader.Value("part").Text();
        part.parent = context.part;
        part.position = matrix[3];
        part.rotation = glm::quat_cast(axes);
        part.rest = asset.parts[context.part].rest * local;
        part.hidden = reader.Flag("hidden", false);
        meshes.emplace_back(part.rest, asset.isStatic);
        // The index that the push_back below will give the part. The parent's index and rest had
        // to be read before this.
        context.part = asset.parts.size();
        // What remains is for the shapes: of a move by (0, 1, 0) and a scale of 2, the part takes
        // the move and they take the 2.
        context.toPart = glm::inverse(local) * matrix;
        asset.parts.push_back(std::move(part));
    }

    void AddShape(EntryReader& reader, Context& context) {
        // Comes before the test for a shape, so an entry without one can set the paint its
        // children inherit.
        ReadPaint(reader, context.paint);
        const std::string& shape = reader.entry.shape;
        if (shape.empty()) return;
        Paint paint = context.paint;
        glm::mat4 toPart = context.toPart;
        paint.fadesAlongZ = shape == "leaf";
        if (shape == "shade") {
            // Drops the inherited paint, so only the entry's own colour and alpha count.
            paint = {};
            paint.color = reader.Color("color").value_or(kShadeColor);
            paint.alpha = reader.Number("alpha", kShadeAlpha);
            paint.unlit = 1;
            paint.isShade = true;
            toPart[3].y += kShadeLift;
        }
        meshes[context.part].Add(BuildShape(reader), toPart, paint);
    }

    // Errs towards yes: a model whose name is worked out from variables could be any.
    bool MayHoldParts(const ModelEntry& entry, const std::string& folder, int depth) {
        if (const auto known = holdsParts.find(&entry); known != holdsParts.end()) return known->second;
        // Past the depth limit the answer is yes, which ends the recursion for a model that uses
        // itself.
        bool holds = entry.Has("part") || depth > kDeepestUse || std::ranges::any_of(entry.children, [&](auto& child) {
                         return MayHoldParts(child, folder, depth);
                     });
        if (!holds && entry.Has("use")) {
            const ModelDefinition* used = nullptr;
            if (!entry.fixedUse.empty()) used = &Resolve(FullName(entry.fixedUse, folder));
            // Clips count too, because Use has to run to collect them.
            holds = !used || used->clips || MayHoldParts(used->root, used->folder, depth + 1);
        }
        return holdsParts[&entry] = holds;
    }

    const ModelDefinition& Resolve(const std::string& name) const {
        // Swaps do not chain: with a to b and b to c, a gives b.
        const auto swap = swaps.find(name);
        return find(swap != swaps.end() ? swap->second : name);
    }

    static std::string FullName(const std::string& name, const std::string& folder) {
        // In folder "carts", "wheel" becomes "carts/wheel"; a name with a slash is taken as full.
        return name.find('/') == std::string::npos ? folder + "/" + name : name;
    }

    bool withMeshes;
    const FindModelDefinition& find;
    std::map<std::string, std::string> swaps;
    ModelAsset asset;
    std::vector<MeshBuilder> meshes;
    // Keyed by address, so the definitions that `find` returns must stay in place during the
    // build.
    std::map<const ModelEntry*, bool> holdsParts;
};

}  // namespace

ModelAsset BuildModel(std::string_view name, ModelDetail detail, const FindModelDefinition& find,
                      const ModelScope& palette) {
    return Builder(detail, find).Build(name, palette);
}

}  // namespace merrodale
