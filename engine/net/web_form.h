// engine/net/web_form.h - the fields of a form to post.
//
// Fields keep the order they were added in, and a name may repeat. The body
// is the standard web form encoding (application/x-www-form-urlencoded):
// each name and value as UTF-8 bytes, letters, digits and "*-._" unchanged,
// a space as "+", every other byte as "%XX"; pairs joined by "&".
//
//   engine::WebForm form;
//   form.AddField("project", "park");
//   form.AddField("action", "reset");
//   engine::WebRequest::Post(url, form)->Send();
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
public:
    void AddField(std::string name, std::string value);
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }

    // "name=value&name=value", encoded as above
    [[nodiscard]] std::string Encode() const;
    // one name or value on its own
    [[nodiscard]] static std::string EncodeComponent(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace engine
