#include "DemoLanguage.h"

#include "DemoWire.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Fake {

namespace {

using nlohmann::json;

// The fields in which the service names its own things.
constexpr std::array namingKeys {std::string_view("label"),
                                 std::string_view("name"),
                                 std::string_view("description"),
                                 std::string_view("levelName"),
                                 std::string_view("nextLevelName"),
                                 std::string_view("challengeName"),
                                 std::string_view("challengeDescription"),
                                 std::string_view("note"),
                                 std::string_view("disclaimer"),
                                 std::string_view("text")};

struct Naming
{
    std::string_view english;
    std::string_view spanish;
};

constexpr std::array spanishNames {
        // Spending categories.
        Naming {"Bills & Fees", "Facturas y comisiones"},
        Naming {"Dining", "Restaurantes"},
        Naming {"Entertainment", "Ocio"},
        Naming {"Family", "Familia"},
        Naming {"Fitness & Personal Care", "Deporte y cuidado personal"},
        Naming {"Groceries", "Supermercado"},
        Naming {"Health", "Salud"},
        Naming {"Housing", "Vivienda"},
        Naming {"Investments", "Inversiones"},
        Naming {"Miscellaneous", "Varios"},
        Naming {"Savings", "Ahorro"},
        Naming {"Shopping", "Compras"},
        Naming {"Transport", "Transporte"},
        Naming {"Travel", "Viajes"},
        Naming {"Utilities", "Suministros"},
        Naming {"Work & Business", "Trabajo y negocios"},
        // Levels.
        Naming {"Starter", "Principiante"},
        Naming {"Saver", "Ahorrador"},
        Naming {"Tracker", "Seguidor"},
        Naming {"Planner", "Planificador"},
        Naming {"Strategist", "Estratega"},
        Naming {"Investor", "Inversor"},
        Naming {"Money Master", "Maestro del dinero"},
        // Badges.
        Naming {"First budget", "Primer presupuesto"},
        Naming {"Set up your first budget.", "Crea tu primer presupuesto."},
        Naming {"First Goal", "Primera meta"},
        Naming {"Reach your first savings goal.", "Alcanza tu primera meta de ahorro."},
        Naming {"Month of habits", "Un mes de hábitos"},
        Naming {"Check in 30 days in a row.", "Registra tu visita 30 días seguidos."},
        // Challenges.
        Naming {"Daily trivia", "Trivia del día"},
        Naming {"Answer today's money question.", "Responde la pregunta de dinero de hoy."},
        Naming {"Daily check-in", "Visita del día"},
        Naming {"Open Orvanta and check in.", "Abre Orvanta y registra tu visita."},
        Naming {"Spending check", "Repaso de gastos"},
        Naming {"See where your money went lately.", "Mira adónde fue tu dinero últimamente."},
        Naming {"Rate a purchase", "Valora una compra"},
        Naming {"Was your latest purchase worth it?", "¿Valió la pena tu última compra?"},
        Naming {"Review yesterday", "Repasa el día de ayer"},
        Naming {"Check yesterday's purchases and fix a category.",
                "Revisa las compras de ayer y corrige una categoría."},
        Naming {"Read today's insight", "Lee el consejo de hoy"},
        Naming {"Have a look at your money moment.", "Echa un vistazo a tu momento financiero."},
        Naming {"Look at your goals", "Mira tus metas"},
        Naming {"See how your savings goals are going.", "Mira cómo van tus metas de ahorro."},
        Naming {"Stay synced", "Sigue sincronizado"},
        Naming {"Completes by itself while your banks stay connected.",
                "Se completa solo mientras tus bancos sigan conectados."},
        Naming {"Takeaway under $60", "Comida para llevar por debajo de $60"},
        Naming {"Keep takeaway spending under $60 this week.",
                "Mantén el gasto en comida para llevar por debajo de $60 esta semana."},
        Naming {"No-spend weekend", "Fin de semana sin gastos"},
        Naming {"Get through Saturday and Sunday without a purchase.",
                "Pasa el sábado y el domingo sin comprar nada."},
        Naming {"Review your week", "Repasa tu semana"},
        Naming {"Look over last week's purchases and fix any categories.",
                "Revisa las compras de la semana pasada y corrige las categorías."},
        // The quest.
        Naming {"Put $1,000 towards your new laptop", "Aparta $1,000 para tu nuevo portátil"},
        // Perks.
        Naming {"AI Budget Suggestions", "Presupuestos sugeridos con IA"},
        Naming {"Budgets suggested from your own spending.",
                "Presupuestos sugeridos a partir de tus propios gastos."},
        Naming {"Cashflow Forecast", "Previsión de flujo de caja"},
        Naming {"See where your cash is heading over the next 30 days.",
                "Mira hacia dónde va tu dinero en los próximos 30 días."},
        Naming {"Double XP", "XP doble"},
        Naming {"Earn twice the XP for a day.", "Gana el doble de XP durante un día."},
        Naming {"Spending Insights", "Análisis de gastos"},
        Naming {"A closer look at where your money went this month.",
                "Una mirada más de cerca a adónde fue tu dinero este mes."},
        // The tax tools.
        Naming {"United States", "Estados Unidos"},
        Naming {"Nurse", "Enfermería"},
        Naming {"Software engineer", "Ingeniería de software"},
        Naming {"Teacher", "Docencia"},
        Naming {"Uniforms", "Uniformes"},
        Naming {"Clothing you must wear.", "Ropa que debes llevar para trabajar."},
        Naming {"Equipment", "Equipo"},
        Naming {"Tools of your trade.", "Las herramientas de tu oficio."},
        Naming {"Self-education", "Formación"},
        Naming {"Courses for your work.", "Cursos para tu trabajo."},
        Naming {"Work travel", "Desplazamientos de trabajo"},
        Naming {"Trips between work places.", "Viajes entre lugares de trabajo."},
        Naming {"An estimate from your transactions, not tax advice.",
                "Una estimación a partir de tus movimientos, no un consejo fiscal."},
        Naming {"An estimate only; a tax professional can confirm it.",
                "Solo es una estimación; un profesional fiscal puede confirmarla."},
        Naming {"Tax withheld", "Retenciones"},
        Naming {"Super contributions", "Aportaciones a la jubilación"},
        Naming {"Salary sacrifice", "Sacrificio salarial"},
        Naming {"We didn't see this pay reach your bank. Where did it go?",
                "No vimos llegar este pago a tu banco. ¿Adónde fue?"},
        Naming {"An account not connected", "Una cuenta no conectada"},
        Naming {"Paid in cash", "Pagado en efectivo"},
        Naming {"It wasn't paid", "No se pagó"},
};

// A name that counts something: the English text is `before`, a whole number, then `after`.
struct NumberedNaming
{
    Naming before;
    Naming after;
};

constexpr std::array numberedSpanishNames {
        // A level's milestone badge.
        NumberedNaming {{"Reached level ", "Has alcanzado el nivel "}, {".", "."}},
};

std::optional<std::string> numberedInSpanish(std::string_view english)
{
    for (const auto &[before, after] : numberedSpanishNames) {
        if (!english.starts_with(before.english) || !english.ends_with(after.english)
            || english.size() <= before.english.size() + after.english.size())
            continue;
        const auto number
                = english.substr(before.english.size(),
                                 english.size() - before.english.size() - after.english.size());
        if (std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; }))
            return std::string(before.spanish) + std::string(number) + std::string(after.spanish);
    }
    return std::nullopt;
}

void nameInSpanish(json &value)
{
    if (value.is_array()) {
        for (auto &item : value)
            nameInSpanish(item);
        return;
    }
    if (!value.is_object())
        return;
    for (auto &[key, item] : value.items()) {
        if (!item.is_string() || std::ranges::find(namingKeys, key) == namingKeys.end()) {
            nameInSpanish(item);
            continue;
        }
        const auto english = item.get<std::string>();
        const auto found = std::ranges::find(spanishNames, english, &Naming::english);
        if (found != spanishNames.end())
            item = std::string(found->spanish);
        else if (auto numbered = numberedInSpanish(english))
            item = std::move(*numbered);
    }
}

} // namespace

DemoLanguage demoLanguageOf(const RecordedRequest &request)
{
    const std::string wanted = DemoWire::lowerCase(request.header("Accept-Language").value_or(""));
    const bool spanish = wanted == "es" || wanted.starts_with("es-") || wanted.starts_with("es,")
            || wanted.starts_with("es;");
    return spanish ? DemoLanguage::spanish : DemoLanguage::english;
}

const char *inLanguage(DemoLanguage language, const char *english, const char *spanish)
{
    return language == DemoLanguage::spanish ? spanish : english;
}

} // namespace Fake

namespace Fake {

nlohmann::json inLanguage(DemoLanguage language, nlohmann::json document)
{
    if (language == DemoLanguage::spanish)
        nameInSpanish(document);
    return document;
}

void nameThingsInRequestLanguage(RouteTable &routes,
                                 std::span<const std::pair<const char *, const char *>> routed)
{
    for (const auto &[method, path] : routed) {
        auto found = routes.find(method, path);
        if (!found)
            continue;
        routes.add(method, path,
                   [handler = std::move(found->handler)](const RecordedRequest &request) {
                       auto answer = handler(request);
                       const auto language = demoLanguageOf(request);
                       auto document = nlohmann::json::parse(answer.body, nullptr, false);
                       if (language == DemoLanguage::english || document.is_discarded())
                           return answer;
                       answer.body = inLanguage(language, std::move(document)).dump();
                       return answer;
                   });
    }
}

} // namespace Fake
