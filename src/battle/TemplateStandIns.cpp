/*
 * Gives each unregistered type name a factory that attaches a TemplateData keeping the name and
 * its JSON fields.
 */
#include "battle/TemplateStandIns.h"

#include "engine/assets/object_template.h"

void RegisterTemplateStandIns(const std::vector<std::string>& typeNames) {
    for (const auto& name : typeNames) {
        // A name that already has a factory keeps it.
        if (engine::TemplateRegistry::Has(name)) continue;
        engine::TemplateRegistry::Register(name, [name](engine::GameObject& o, const engine::json::Json& f) -> engine::Component* {
            auto* c = o.AddComponent<TemplateData>();
            c->type = name;
            c->fields = f;
            return c;
        });
    }
}
