#pragma once

#include "engine/render/draw_list.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A material: named float properties that drive the shared shader, and a blend mode. Materials are
// shared per resource path, so animating one property changes every picture that uses it, which is
// how a theme makes all its win symbols pulse together; `instance()` gives a private copy.
//
// Properties the shader understands (names are case-insensitive):
//   _Brightness  multiplies the colour, 1 neutral, up to 3
//   _Power       additive glow, 0 neutral
//   _maskTint    white wash 0..1
//   _Grey        grey look 0..1
// Other properties are kept and can be read back, but do not change the picture.
class Material {
public:
    explicit Material(std::string name = "Default", render::BlendMode blend = render::BlendMode::Normal);

    const std::string& name() const { return name_; }
    render::BlendMode blend() const { return blend_; }
    void setBlend(render::BlendMode blend) { blend_ = blend; }

    void setFloat(std::string_view property, float value);
    float getFloat(std::string_view property, float fallback = 0) const;
    bool hasProperty(std::string_view property) const;

    // The shader parameters these properties give.
    const render::MaterialParams& params() const { return params_; }

    std::shared_ptr<Material> instance() const { return std::make_shared<Material>(*this); }

private:
    std::string name_;
    render::BlendMode blend_;
    std::map<std::string, float, std::less<>> floats_; // keys in lower case
    render::MaterialParams params_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
