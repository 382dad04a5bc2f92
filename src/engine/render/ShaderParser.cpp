/*
 * Turns the text of a shader file into a `Shader` in one pass over its lines. Directives change
 * the shader or the pass being read, and other lines are added to the code of the current section,
 * with included files read in place by the same routine. A final step settles the queue, gives
 * properties their offsets and checks the limits. Errors are thrown from any depth and become a
 * single `Failure` that carries the place reached.
 */
#include "engine/render/ShaderParser.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Tarnwick::Engine {

namespace {

// The index of a name is cast to the enum, or to `bool` for off and on, so each list must keep the
// order of its enumerators.
constexpr std::array KindNames{"Surface", "Screen", "Canvas"};
constexpr std::array TypeNames{"float", "vector", "color", "texture"};
constexpr std::array FallbackNames{"white", "grey", "black", "clear"};
constexpr std::array OffOnNames{"off", "on"};

// What OpenGL ES 3.0 leaves once the engine has taken its own varyings and texture units.
constexpr int MaxInstancedVectors = 8;
constexpr int MaxTextures = 13;
constexpr int MaxCanvasTextures = 7;
// Each switch takes one bit of the 32-bit mask in `Shader::SwitchesFor`.
constexpr std::size_t MaxSwitches = 32;

// Carries only the message; `Parser::Parse` catches it and puts the place in front.
struct SyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a directive, taken one by one.
class Words {
public:
    // Everything from `//` on is dropped, so a directive may end in a comment.
    explicit Words(std::string_view line) : _rest(Text::Trim(line.substr(0, line.find("//")))) {}

    bool IsDone() const { return _rest.empty(); }
    std::string_view Peek() const { return _rest.substr(0, _rest.find_first_of(" \t")); }

    std::string_view Take() {
        if (IsDone()) {
            throw SyntaxError("the line ends too soon");
        }
        const std::string_view word = Peek();
        _rest = Text::Trim(_rest.substr(word.size()));
        return word;
    }

    // Ignores case, and takes the word only if it matches. At the end of the line `Peek` is empty
    // and matches no real word, so `Take` cannot throw here.
    bool TakeIf(std::string_view word) { return Text::EqualsIgnoreCase(Peek(), word) && !Take().empty(); }

    float TakeNumber() {
        const std::string_view word = Take();
        if (const std::optional<float> number = Text::ParseFloat(word)) {
            return *number;
        }
        throw SyntaxError(fmt::format("'{}' is not a number", word));
    }

    template <typename Choice>
    Choice TakeChoice(std::span<const char* const> names) {
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (TakeIf(names[index])) {
                return static_cast<Choice>(index);
            }
        }
        throw SyntaxError(fmt::format("'{}' is not one of the choices here", Peek()));
    }

    template <typename Enum>
    Enum TakeEnum() {
        // The value only picks the overload of `EnumNames`.
        return TakeChoice<Enum>(EnumNames(Enum{}));
    }

private:
    std::string_view _rest;
};

ShaderProperty ReadProperty(Words& words) {
    ShaderProperty property;
    property.Type = words.TakeChoice<PropertyType>(TypeNames);
    const std::string_view declarator = words.Take();
    const std::size_t bracket = declarator.find('[');
    property.Name = declarator.substr(0, bracket);
    property.Id = PropertyId(property.Name);
    if (bracket != std::string_view::npos) {
        // For `Lights[4]` the bracket is at 6 and the size is 9, which leaves the one character
        // `4`.
        const auto length = Text::ParseInt(declarator.substr(bracket + 1, declarator.size() - bracket - 2));
        if (length.value_or(0) < 1 || property.Type != PropertyType::Vector) {
            throw SyntaxError("an array is written 'vector Name[4]'");
        }
        property.ArrayLength = *length;
    }

    const bool hasDefault = words.TakeIf("=");
    if (property.Type == PropertyType::Texture) {
        // A texture returns before `instanced` is looked for, so that word is left over and
        // `ReadDirective` rejects it.
        property.Fallback = hasDefault ? words.TakeChoice<DefaultTexture>(FallbackNames) : DefaultTexture::White;
        return property;
    }
    if (hasDefault) {
        for (int index = 0; index < (property.Type == PropertyType::Float ? 1 : 4); ++index) {
            property.Default[index] = words.TakeNumber();
        }
    }
    property.IsInstanced = words.TakeIf("instanced");
    return property;
}

int ReadQueue(Words& words) {
    if (words.TakeIf("opaque")) {
        return RenderQueue::Opaque;
    }
    return words.TakeIf("transparent") ? RenderQueue::Transparent : RoundToInt(words.TakeNumber());
}

StencilState ReadStencil(Words& words) {
    StencilState stencil;
    stencil.Reference = static_cast<std::uint8_t>(RoundToInt(words.TakeNumber()));
    // The order is fixed, as in `@stencil 1 equal write`, where the last word is optional.
    stencil.Test = words.TakeEnum<Comparison>();
    stencil.Write = words.TakeIf("write");
    return stencil;
}

/// Gives places to one group of numbers, whole vectors first, from `firstVector` on. Returns the next free vector.
int PackNumbers(std::vector<ShaderProperty>& properties, bool isInstanced, int firstVector) {
    int offset = 4 * firstVector;
    // Whole vectors go first so that their offsets are multiples of 4, as `Shader::Pack` needs.
    // Float A, vector B and float C from vector 0 get offsets 4, 0 and 5; the next free float is
    // 6, which rounds up to vector 2.
    for (const int width : {4, 1}) {
        for (ShaderProperty& property : properties) {
            const int ownWidth = property.Type == PropertyType::Float ? 1 : 4;
            if (property.Type != PropertyType::Texture && property.IsInstanced == isInstanced && ownWidth == width) {
                property.Offset = std::exchange(offset, offset + width);
            }
        }
    }
    return (offset + 3) / 4;
}

class Parser {
public:
    Parser(std::string name, const IncludeReader& readInclude) : _readInclude(readInclude) {
        _shader.Name = std::move(name);
        // The main pass exists from the start, so `Pass` and `front` have something to refer to
        // before any `@pass`.
        _shader.Passes.emplace_back().Name = "Main";
        _shader.Passes.front().Id = MainPassId;
    }

    Result<Shader> Parse(std::string_view text) {
        try {
            ReadFile(_shader.Name + ".shader", text);
            // What `Finish` rejects concerns the shader as a whole, so the place goes back from
            // the last line read to the main file, which is the first in the list.
            _place = _shader.Files.front();
            Finish();
        } catch (const SyntaxError& error) {
            return Failure{fmt::format("{}: {}", _place, error.what())};
        }
        // Moves the shader out, so a parser serves for one call.
        return std::move(_shader);
    }

private:
    enum class Section : std::uint8_t { Common, Vertex, Fragment };

    ShaderPass& Pass() { return _shader.Passes.back(); }

    std::string& Code() {
        if (_section == Section::Common) {
            return _shader.CommonCode;
        }
        return _section == Section::Vertex ? Pass().VertexCode : Pass().FragmentCode;
    }

    void ReadFile(const std::string& path, std::string_view text) {
        // The index in `Files` is the source number written into the `#line` directives below.
        const std::size_t source = _shader.Files.size();
        _shader.Files.push_back(path);
        int number = 0;
        // True while the previous line was also code. Blank lines, comments and directives leave
        // no output, so the first code line after them needs a new `#line`.
        bool isInStep = false;
        for (const std::string_view line : Text::Split(text, '\n')) {
            _place = fmt::format("{}:{}", path, ++number);
            const std::string_view trimmed = Text::Trim(line);
            const bool isBlank = trimmed.empty() || trimmed.starts_with("//");
            // The first line that is neither blank nor `@kind` brings in the include for the kind,
            // which is settled by then. The flag is set before the include is read, so the nested
            // `ReadFile` does not ask for it again.
            if (!isBlank && !trimmed.starts_with("@kind") && !std::exchange(_hasFrame, true)) {
                Include(fmt::format("Engine/Include/{}.glsl", KindNames[static_cast<std::size_t>(_shader.Kind)]));
                // Reading the include moved the place, and errors on this line must name this line
                // again.
                _place = fmt::format("{}:{}", path, number);
            }

            const bool isDirective = trimmed.starts_with('@') || trimmed.starts_with("#include");
            if (isDirective) {
                ReadDirective(Words(trimmed));
            } else if (!isBlank) {
                // Keeps the compiler's messages pointing at the right file and line.
                Code() += isInStep ? fmt::format("{}\n", line) : fmt::format("#line {} {}\n{}\n", number, source, line);
            }
            isInStep = !isDirective && !isBlank;
        }
    }

    /// Once only, and always into the code that all passes share.
    void Include(const std::string& path) {
        // `ReadFile` lists a path before it reads the text, so files that include each other come
        // to an end here.
        if (std::ranges::find(_shader.Files, path) != _shader.Files.end()) {
            return;
        }
        const Result<std::string> text = _readInclude(path);
        if (!text) {
            throw SyntaxError(fmt::format("cannot include {} ({})", path, text.Reason()));
        }
        // The included file may switch sections itself; the includer carries on in the one it was
        // in.
        const Section section = std::exchange(_section, Section::Common);
        ReadFile(path, *text);
        _section = section;
    }

    void ReadDirective(Words words) {
        const std::string_view directive = words.Take();
        if (directive == "#include") {
            Include(Text::Replace(words.Take(), "\"", ""));
        } else if (!ReadStructure(directive, words) && !ReadDeclaration(directive, words) &&
                   !ReadState(directive, words)) {
            throw SyntaxError(fmt::format("unknown directive {}", directive));
        }
        if (!words.IsDone()) {
            throw SyntaxError(fmt::format("unexpected '{}'", words.Peek()));
        }
    }

    bool ReadStructure(std::string_view directive, Words& words) {
        if (directive == "@kind") {
            // The include for the kind has already been read by now, so a change would not match
            // it.
            if (_hasFrame) {
                throw SyntaxError("@kind must come first");
            }
            _shader.Kind = words.TakeChoice<ShaderKind>(KindNames);
            // Only surfaces start out writing depth and culling back faces; later directives can
            // change both.
            Pass().State.DepthWrite = _shader.Kind == ShaderKind::Surface;
            Pass().State.Cull = _shader.Kind == ShaderKind::Surface ? CullMode::Back : CullMode::Off;
        } else if (directive == "@pass") {
            const std::string name(words.Take());
            const ShaderPass& main = _shader.Passes.front();
            // A pass starts with the state and vertex code that the main pass has at this point,
            // but without fragment code. The new element is complete before the list can grow, so
            // `main` is not read after a reallocation.
            _shader.Passes.push_back({name, PropertyId(name), main.State, main.VertexCode, {}});
            _section = Section::Common;
        } else if (directive == "@vertex" || directive == "@fragment") {
            _section = directive == "@vertex" ? Section::Vertex : Section::Fragment;
            // Starts the section afresh, which also drops the vertex code that a later pass copied
            // from the main one.
            Code().clear();
        } else {
            return false;
        }
        return true;
    }

    bool ReadDeclaration(std::string_view directive, Words& words) {
        if (directive == "@property" || directive == "@global") {
            const bool isGlobal = directive == "@global";
            ShaderProperty property = ReadProperty(words);
            if (isGlobal ? property.IsInstanced : property.ArrayLength > 0) {
                throw SyntaxError("only a property can be instanced, and only a global an array");
            }
            std::vector<ShaderProperty>& list = isGlobal ? _shader.Globals : _shader.Properties;
            // A global may be declared again, and the first declaration stays. A repeated property
            // is an error.
            if (std::ranges::find(list, property.Id, &ShaderProperty::Id) == list.end()) {
                list.push_back(std::move(property));
            } else if (!isGlobal) {
                throw SyntaxError(fmt::format("{} is declared twice", property.Name));
            }
        } else if (directive == "@switch") {
            const std::string macro(words.Take());
            words.TakeIf("=");
            const PropertyId property(words.Take());
            // Looks among the properties only, so a global cannot drive a switch.
            if (_shader.FindProperty(property) == nullptr) {
                throw SyntaxError("a switch must follow the property that it names");
            }
            _shader.Switches.push_back({macro, property});
        } else {
            return false;
        }
        return true;
    }

    bool ReadState(std::string_view directive, Words& words) {
        RenderState& state = Pass().State;
        if (directive == "@queue") {
            // Kept apart from `_shader.Queue` so that an explicit queue wins over the one `@blend`
            // picks, whichever comes first.
            _queue = ReadQueue(words);
        } else if (directive == "@blend") {
            int queue = _shader.Queue;
            // This sets the depth write too, so `@depthwrite` has to come after `@blend` to have a
            // say. Only the main pass may move the shader's queue: `@blend alpha` there takes 2000
            // to 3000, while in a later pass the changed copy is discarded.
            ApplyBlendMode(words.TakeEnum<BlendMode>(), state, queue);
            _shader.Queue = _shader.Passes.size() == 1 ? queue : _shader.Queue;
        } else if (directive == "@cull") {
            state.Cull = words.TakeEnum<CullMode>();
        } else if (directive == "@depthtest") {
            state.DepthTest = words.TakeEnum<Comparison>();
        } else if (directive == "@depthwrite") {
            state.DepthWrite = words.TakeChoice<bool>(OffOnNames);
        } else if (directive == "@depthbias") {
            state.DepthBias = words.TakeNumber();
        } else if (directive == "@stencil") {
            state.Stencil = ReadStencil(words);
        } else {
            return false;
        }
        return true;
    }

    void Finish() {
        _shader.Queue = _queue.value_or(_shader.Queue);
        // Has to be copied before the main pass can be erased below, which happens when it has no
        // fragment code.
        _shader.State = _shader.Passes.front().State;
        if (_shader.Passes.front().FragmentCode.empty()) {
            _shader.Passes.erase(_shader.Passes.begin());
        }
        // Instanced vectors come first and the rest follow on, so `VectorCount` is the total of
        // both groups.
        _shader.InstancedVectorCount = PackNumbers(_shader.Properties, true, 0);
        _shader.VectorCount = PackNumbers(_shader.Properties, false, _shader.InstancedVectorCount);

        int textures = 0;
        for (std::vector<ShaderProperty>* list : {&_shader.Properties, &_shader.Globals}) {
            for (ShaderProperty& property : *list) {
                // One count runs through both lists: two texture properties and one texture global
                // get 0, 1 and 2. Numbers keep the offset they have.
                property.Offset = property.Type == PropertyType::Texture ? textures++ : property.Offset;
            }
        }
        if (textures > (_shader.Kind == ShaderKind::Canvas ? MaxCanvasTextures : MaxTextures) ||
            _shader.InstancedVectorCount > MaxInstancedVectors || _shader.Switches.size() > MaxSwitches) {
            throw SyntaxError("too many textures, instanced properties or switches");
        }
    }

    const IncludeReader& _readInclude;
    Shader _shader;
    Section _section = Section::Common;
    std::optional<int> _queue;
    std::string _place;
    bool _hasFrame = false;
};

} // namespace

Result<Shader> ParseShader(std::string name, std::string_view text, const IncludeReader& readInclude) {
    return Parser(std::move(name), readInclude).Parse(text);
}

} // namespace Tarnwick::Engine
