/*
 * Puts into Spanish what the service has already written in English. A request's Accept-Language
 * header decides the language; a walk through the JSON then looks at the naming fields and swaps
 * each text it knows, first by a whole-text match and then by sentence forms with holes for the
 * parts that vary. Refusals and goal suggestions have their own ways in, as they look at other
 * fields or another table. A text that matches nothing stays as it was, so an English wording
 * changed where it is written must be changed in the tables too. The tables are constants, and no
 * state is kept between calls.
 */
#include "DemoLanguage.h"

#include "DemoWire.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
                                 std::string_view("text"),
                                 std::string_view("title"),
                                 std::string_view("subtitle"),
                                 std::string_view("body"),
                                 std::string_view("question"),
                                 std::string_view("options"),
                                 std::string_view("points"),
                                 std::string_view("checkbox"),
                                 std::string_view("decline"),
                                 std::string_view("categoryLabel"),
                                 std::string_view("basisLabel"),
                                 std::string_view("repaymentDesc"),
                                 std::string_view("actionLabel"),
                                 std::string_view("ctaLabel"),
                                 std::string_view("impactDescription"),
                                 std::string_view("detail")};

// An English text and its Spanish counterpart; in the tables of forms both sides hold holes for
// the parts that vary. The views own nothing. The entries here are made from string literals,
// which last as long as the program; one made from a temporary string would dangle.
struct Naming
{
    // In spanishNames this is compared character for character, capitals and full stops included:
    // "First Goal" is found there, "First goal" is not.
    std::string_view english;
    // For a form, this side needs a hole for each hole of the English side, in the same order, as
    // the texts are filled in by position.
    std::string_view spanish;
};

// Whole texts, searched from the top, so the first of two equal English entries would win. A match
// inside a longer text does not count: "Badge earned: First Goal" needs its entry beside that of
// "First Goal". The field a text stands in plays no part either, so "Rent" becomes "Alquiler" as a
// name and as a label alike, and one English text cannot have two Spanish wordings here. Each
// entry spells out Naming because std::array deduces its element type and size from the entries.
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
        Naming {"Planner", "Planificador"},
        Naming {"Strategist", "Estratega"},
        Naming {"Investor", "Inversor"},
        Naming {"Money Master", "Maestro del dinero"},
        // Badges.
        Naming {"First budget", "Primer presupuesto"},
        Naming {"Set up your first budget.", "Crea tu primer presupuesto."},
        Naming {"First Goal", "Primer objetivo"},
        Naming {"Reach your first savings goal.", "Alcanza tu primer objetivo de ahorro."},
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
        Naming {"Look at your goals", "Mira tus objetivos"},
        Naming {"See how your savings goals are going.", "Mira cómo van tus objetivos de ahorro."},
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
        Naming {"Put $1,000 towards your new laptop", "Aparta $1,000 para tu nueva laptop"},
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
        // The bills, and what the pay and the savings bring in.
        Naming {"Rent", "Alquiler"},
        Naming {"Electricity and gas", "Luz y gas"},
        Naming {"Mobile plan", "Plan de celular"},
        Naming {"Music", "Música"},
        Naming {"Gym membership", "Membresía del gimnasio"},
        Naming {"Investment plan", "Plan de inversión"},
        Naming {"Cloud storage", "Almacenamiento en la nube"},
        Naming {"Streaming", "Series y películas"},
        Naming {"Salary", "Sueldo"},
        Naming {"Interest", "Intereses"},
        Naming {"Average monthly pay", "Cobro mensual promedio"},
        Naming {"Four fortnightly repayments from your pay",
                "Cuatro pagos de deudas quincenales descontados de tu cobro"},
        Naming {"Everyday spending", "Gastos del día a día"},
        // The daily trivia.
        Naming {"What is a sinking fund?", "¿Qué es un fondo de amortización?"},
        Naming {"Money set aside bit by bit for a known future cost",
                "Dinero que apartas poco a poco para un gasto futuro conocido"},
        Naming {"A fund whose value is falling", "Un fondo cuyo valor está bajando"},
        Naming {"A loan you pay back early", "Un préstamo que pagas antes de tiempo"},
        Naming {"An account that earns no interest", "Una cuenta que no genera intereses"},
        // The consent to compare progress with friends.
        Naming {"Compare progress with friends", "Compara tu progreso con tus amigos"},
        Naming {"Members of your friend groups see your display name and the XP you earn.",
                "Los miembros de tus grupos de amigos ven tu nombre visible y la XP que ganas."},
        Naming {"Only your display name, rank and XP are shared.",
                "Solo se comparten tu nombre visible, tu posición y tu XP."},
        Naming {"No amounts, accounts or transactions are shared.",
                "No se comparten montos, cuentas ni movimientos."},
        Naming {"You can leave a group or withdraw consent at any time.",
                "Puedes salir de un grupo o retirar tu consentimiento cuando quieras."},
        Naming {"I agree to share my progress with my friend groups",
                "Acepto compartir mi progreso con mis grupos de amigos"},
        Naming {"Not now", "Ahora no"},
        // The notifications that come with the demo, and the newcomer's welcome.
        Naming {"Sam added a purchase to Household groceries",
                "Sam agregó una compra a Household groceries"},
        Naming {"A purchase at Harbour Grocer now counts in your shared budget.",
                "Una compra en Harbour Grocer ahora cuenta en tu presupuesto compartido."},
        Naming {"Badge earned: First Goal", "Insignia obtenida: Primer objetivo"},
        Naming {"You reached your first savings goal.", "Alcanzaste tu primer objetivo de ahorro."},
        Naming {"Badge earned: First budget", "Insignia obtenida: Primer presupuesto"},
        Naming {"You set up your first budget.", "Creaste tu primer presupuesto."},
        Naming {"Lena joined Dinners out", "Lena se unió a Dinners out"},
        Naming {"Lena Fischer is now sharing Dinners out with you.",
                "Lena Fischer ahora comparte Dinners out contigo."},
        Naming {"Welcome to Orvanta", "Te damos la bienvenida a Orvanta"},
        Naming {"Connect your bank to see all your money in one place.",
                "Conecta tu banco para ver todo tu dinero en un solo lugar."},
        // What's new in the service.
        Naming {"Pace alerts for budgets", "Alertas de ritmo para presupuestos"},
        Naming {"Get a heads-up when your spending runs ahead of the month, before the budget is "
                "gone.",
                "Recibe un aviso cuando tus gastos vayan por delante del mes, antes de que se "
                "acabe "
                "el presupuesto."},
        Naming {"Set up alerts", "Configura las alertas"},
        Naming {"Faster bank sync", "Sincronización bancaria más rápida"},
        Naming {"New transactions now arrive in seconds after your bank shares them.",
                "Los movimientos nuevos ahora llegan segundos después de que tu banco los "
                "comparte."},
        // The consent to share spending in shared budgets.
        Naming {"Share spending with your budget members",
                "Comparte tus gastos con los miembros de tu presupuesto"},
        Naming {"Members of a shared budget see the transactions you add to it.",
                "Los miembros de un presupuesto compartido ven los movimientos que le agregas."},
        Naming {"Only transactions you add to a shared budget are shared.",
                "Solo se comparten los movimientos que agregas a un presupuesto compartido."},
        Naming {"Members see the merchant, date and amount of each one.",
                "Los miembros ven el comercio, la fecha y el monto de cada uno."},
        Naming {"You can leave a budget or turn sharing off at any time.",
                "Puedes salir de un presupuesto o dejar de compartir cuando quieras."},
        Naming {"I agree to share these transactions", "Acepto compartir estos movimientos"},
        // What the user may choose to set out for.
        Naming {"Save more", "Ahorrar más"},
        Naming {"Put something aside every pay day.", "Aparta algo cada día de cobro."},
        Naming {"Pay off debt", "Saldar deudas"},
        Naming {"Clear cards and loans sooner.", "Liquida antes tus tarjetas y préstamos."},
        Naming {"Track my spending", "Controlar mis gastos"},
        Naming {"Know where the money goes each week.", "Sabe adónde va tu dinero cada semana."},
        Naming {"Build a safety net", "Crear un colchón de seguridad"},
        Naming {"Have three months of bills covered.", "Ten cubiertos tres meses de facturas."},
        // What a challenge's button does, and what the charities do with a donation.
        Naming {"See spending", "Ver gastos"},
        Naming {"Volunteers clearing plastic from beaches and rivers.",
                "Voluntarios que limpian de plástico playas y ríos."},
        Naming {"Every $1 clears a kilo of plastic from the coast.",
                "Cada $1 retira un kilo de plástico de la costa."},
        Naming {"Groceries for families who are doing it tough.",
                "Alimentos para familias que están pasando por un momento difícil."},
        Naming {"Every $1 puts a meal on someone's table.",
                "Cada $1 pone un plato de comida en la mesa de alguien."},
        // The regions whose banks the service connects.
        Naming {"New Zealand", "Nueva Zelanda"},
        Naming {"United Kingdom", "Reino Unido"},
        // The game's refusals.
        Naming {"Not enough coins.", "No tienes suficientes monedas."},
        Naming {"No such perk.", "Esa ventaja no existe."},
        Naming {"You already have this perk.", "Ya tienes esta ventaja."},
        Naming {"No such charity.", "Esa organización benéfica no existe."},
        Naming {"No such challenge.", "Ese reto no existe."},
        Naming {"You have already joined this challenge.", "Ya te uniste a este reto."},
        Naming {"You have not joined this challenge.", "No te has unido a este reto."},
        Naming {"Trivia is unavailable right now.",
                "La trivia no está disponible en este momento."},
        Naming {"amount (a whole number above 0) and reason (text) are required.",
                "Se requieren amount (un número entero mayor que 0) y reason (texto)."},
        Naming {"perkId is required.", "Se requiere perkId."},
        Naming {"charityId (text) and coins (a whole number above 0) are required.",
                "Se requieren charityId (texto) y coins (un número entero mayor que 0)."},
        Naming {"questionId and answerIndex are required.",
                "Se requieren questionId y answerIndex."},
        // The refusals that every route words alike, and those of one route that says them
        // in English only: refusalInLanguage speaks them.
        Naming {"Not found.", "No se encontró."},
        Naming {"No account deletion is in progress.",
                "No hay ninguna eliminación de cuenta en curso."},
        Naming {"The goal must be a JSON object.", "El objetivo debe ser un objeto JSON."},
        Naming {"The changes must be a JSON object.", "Los cambios deben ser un objeto JSON."},
        Naming {"The change must be a JSON object.", "El cambio debe ser un objeto JSON."},
        Naming {"The budget must be a JSON object.", "El presupuesto debe ser un objeto JSON."},
        Naming {"limit and offset must be whole numbers.",
                "limit y offset deben ser números enteros."},
        Naming {"category must be a category's name or null.",
                "category debe ser el nombre de una categoría o null."},
        Naming {"alwaysForMerchant must be true or false.",
                "alwaysForMerchant debe ser true o false."},
        Naming {"includeInSafeToSpend must be true or false.",
                "includeInSafeToSpend debe ser true o false."},
        Naming {"message must be the question as text.",
                "message debe ser la pregunta como texto."},
        Naming {"code must be the handoff code as text.",
                "code debe ser el código de tu asistente como texto."},
        Naming {"This code is not valid or has expired.", "Este código no es válido o caducó."},
        Naming {"notificationType and channel must be text and isEnabled true or false.",
                "notificationType y channel deben ser texto, e isEnabled true o false."},
        Naming {"isEnabled must be true or false.", "isEnabled debe ser true o false."},
        Naming {"daysBefore must be a whole number of days.",
                "daysBefore debe ser un número entero de días."},
        Naming {"payDate and grossAmount must be text.", "payDate y grossAmount deben ser texto."},
        Naming {"transactionIds must be a list of ids.",
                "transactionIds debe ser una lista de ids."},
        Naming {"kind must be the key of an expense kind, or null.",
                "kind debe ser la clave de un tipo de gasto, o null."},
        Naming {"homeTaxPaid must be an amount.", "homeTaxPaid debe ser un monto."},
        Naming {"occupation must be text.", "occupation debe ser texto."},
        // Sign-in, sign-up, the session and a bank's consent.
        Naming {"Incorrect e-mail or password.", "El correo o la contraseña no son correctos."},
        Naming {"This account is locked. Reset your password to sign in again.",
                "Esta cuenta está bloqueada. Restablece tu contraseña para volver a iniciar "
                "sesión."},
        Naming {"That code is not right. Check the e-mail and try again.",
                "Ese código no es correcto. Revisa el correo e inténtalo de nuevo."},
        Naming {"That reset link has expired. Ask for a new one.",
                "Ese enlace para restablecer caducó. Pide uno nuevo."},
        Naming {"Your current password is incorrect.", "Tu contraseña actual no es correcta."},
        Naming {"Given token not valid for any token type",
                "El token no es válido para ningún tipo de token"},
        Naming {"Invalid widget token.", "El token del widget no es válido."},
        Naming {"That code is not valid or has expired.", "Ese código no es válido o caducó."},
        Naming {"This e-mail address is already verified.",
                "Esta dirección de correo ya está verificada."},
        Naming {"The bank has not confirmed a consent for this account.",
                "El banco no ha confirmado un consentimiento para esta cuenta."},
        // What sign-up, its confirmation and a bank's consent tell of their success.
        Naming {"We sent you an e-mail to confirm your address.",
                "Te enviamos un correo para confirmar tu dirección."},
        Naming {"Email verified.", "Correo verificado."},
        Naming {"Your bank is connected.", "Tu banco está conectado."},
        // What a refusal says of one field that was sent.
        Naming {"This field is required.", "Este campo es obligatorio."},
        Naming {"This field may not be blank.", "Este campo no puede estar vacío."},
        Naming {"An account with this e-mail already exists.",
                "Ya existe una cuenta con este correo."},
        Naming {"This password is too common.", "Esta contraseña es demasiado común."},
        Naming {"Choose among the goals offered.", "Elige entre los objetivos ofrecidos."},
        // The setup checklist.
        Naming {"Connect your bank", "Conecta tu banco"},
        Naming {"See every account and balance in one place.",
                "Mira todas tus cuentas y saldos en un solo lugar."},
        Naming {"Set your first budget", "Crea tu primer presupuesto"},
        Naming {"Pick a limit for the category you spend most on.",
                "Elige un límite para la categoría en la que más gastas."},
        Naming {"Start a savings goal", "Crea un objetivo de ahorro"},
        Naming {"Choose what you are saving for and we will plan the steps.",
                "Elige para qué ahorras y planearemos los pasos."},
        Naming {"Share a budget", "Comparte un presupuesto"},
        Naming {"Split a budget with the people you live with.",
                "Divide un presupuesto con las personas con quienes vives."},
};

// The goals the service suggests, named and described: apart from the names above, which every
// route that names the service's things uses, since a user may call a goal of her own the same.
constexpr std::array spanishGoalSuggestions {
        Naming {"Emergency fund", "Fondo de emergencia"},
        Naming {"Three months of essentials set aside for surprises.",
                "Tres meses de gastos esenciales apartados para imprevistos."},
        Naming {"Holiday", "Vacaciones"},
        Naming {"Spread the cost of your next trip over the months before it.",
                "Reparte el costo de tu próximo viaje entre los meses anteriores."},
        Naming {"Home deposit", "Pago inicial de una casa"},
        Naming {"Put aside a little each pay towards a place of your own.",
                "Aparta un poco de cada cobro para tener un lugar propio."},
};

// A sentence the service words around texts that are not its own (a field's name, what was sent,
// a number): each "{}" of the English form stands for one, which comes in the same place of the
// Spanish form.
constexpr std::array spanishSentenceForms {
        // A level's milestone badge.
        Naming {"Reached level {}.", "Has alcanzado el nivel {}."},
        // The refusals of a query's values.
        Naming {"\"{}\" must be a day written yyyy-MM-dd, not \"{}\"",
                "\"{}\" debe ser un día escrito aaaa-MM-dd, no \"{}\""},
        Naming {"\"{}\" must be a whole number of at least {}, not \"{}\"",
                "\"{}\" debe ser un número entero de al menos {}, no \"{}\""},
        Naming {"\"period_type\" must be weekly, fortnightly or monthly, not \"{}\"",
                "\"period_type\" debe ser weekly, fortnightly o monthly, no \"{}\""},
        // A fault of the service's own: what failed is told as the code said it.
        Naming {"The fake service failed: {}", "El servicio simulado falló: {}"},
};

// A challenge's progress, told as the service counts it ("$42.50 of $60.00"). Only that field is
// worded so: " of " in a name of the user's or a bank's is theirs.
constexpr std::string_view progressKey = "progressLabel";
// Kept apart from spanishSentenceForms because those forms are tried on every naming text that
// spanishNames lacks. This one has no fixed words at either end, so it would fit any text with "
// of " between two others.
constexpr std::array spanishProgressForms {Naming {"{} of {}", "{} de {}"}};

// The mark of a hole in both sides of a form. The code also steps over a hole by this mark's
// length, so another mark would work as long as all the forms were rewritten with it.
constexpr std::string_view hole = "{}";

// The texts that fill the holes of `form` to make `english`, in order; none when it is not of that
// form. A hole holds one character at least; the words between holes are found at their first
// place, and the last ones close the text.
std::optional<std::vector<std::string_view>> holesOf(std::string_view form,
                                                     std::string_view english)
{
    // The words before the first hole must open the text. In "Reached level {}." the hole is at
    // 14, so "Reached level 12." passes, and its first hole is read from 14 on.
    auto holeAt = form.find(hole);
    // A form without a hole counts as no match, so a fixed sentence put among the forms would have
    // no effect; it belongs in spanishNames.
    if (holeAt == std::string_view::npos || !english.starts_with(form.substr(0, holeAt)))
        return std::nullopt;
    // These are views into `english`, not copies: the caller must keep that text alive for as long
    // as it uses them.
    std::vector<std::string_view> filled;
    // `read` is a place in `english`, while holeAt, wordsAt and nextHole are places in `form`. The
    // two agree only at this point, where both texts have the same opening words behind them.
    std::size_t read = holeAt;
    while (holeAt != std::string_view::npos) {
        // From here to the end of the loop body one hole is settled: the fixed words after it are
        // cut from the form, then found in `english`, and what lies before them is the hole's
        // text.
        const auto wordsAt = holeAt + hole.size();
        const auto nextHole = form.find(hole, wordsAt);
        // The fixed words up to the next hole, or up to the form's end. When a hole closes the
        // form, as in "{} of {}", wordsAt equals the form's size, which substr accepts, and the
        // words are empty.
        const auto words = form.substr(wordsAt,
                                       nextHole == std::string_view::npos ? std::string_view::npos
                                                                          : nextHole - wordsAt);
        std::size_t end = 0;
        if (nextHole == std::string_view::npos) {
            // The closing words are matched at the end of the text and not at their first place,
            // so the last hole may contain them itself: a sent value with a quotation mark in it
            // is still taken whole. ends_with has to come first, since it makes sure the
            // subtraction cannot go below zero. The second test refuses an empty hole: "Reached
            // level ." has 15 characters, less 1 for the full stop is 14, which is not beyond
            // `read`.
            if (!english.ends_with(words) || english.size() - words.size() <= read)
                return std::nullopt;
            end = english.size() - words.size();
        } else {
            // Searching from read + 1 leaves at least one character for the hole. In "$42.50 of
            // $60.00" the search for " of " starts at 1 and finds it at 6, so the first hole holds
            // "$42.50".
            end = english.find(words, read + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
        }
        filled.push_back(english.substr(read, end - read));
        // Goes on behind the fixed words: 6 + 4 = 10 in that example, where "$60.00" starts.
        read = end + words.size();
        holeAt = nextHole;
    }
    // Reached only when each hole was filled, so the list has as many texts as the form has holes.
    return filled;
}

// Tries the forms in the table's order and takes the first that fits, so a narrow form has to
// stand before a wider one that fits the same text. With no fit there is no result, and the
// callers then leave their text alone. The result is a string of its own and does not point into
// `english`, which may therefore be a temporary.
std::optional<std::string> formedInSpanish(std::string_view english,
                                           std::span<const Naming> forms = spanishSentenceForms)
{
    // `form` is the English side and `spanish` the other, in the order in which Naming declares
    // them; swapping its fields would swap their meaning here without an error.
    for (const auto &[form, spanish] : forms) {
        const auto filled = holesOf(form, english);
        if (!filled)
            continue;
        std::string worded;
        // A place in the Spanish form, not in the sentence being built. A "{}" inside one of the
        // filled texts is thus copied as it is and not taken for a hole.
        std::size_t from = 0;
        for (const auto each : *filled) {
            // Counts on the Spanish form having a hole left for each text. With too few, find
            // would give npos and the places worked out from it would mean nothing.
            const auto at = spanish.find(hole, from);
            worded.append(spanish.substr(from, at - from)).append(each);
            from = at + hole.size();
        }
        // What follows the last hole, such as the full stop of "Has alcanzado el nivel 12.";
        // nothing when the form ends in a hole.
        return worded.append(spanish.substr(from));
    }
    return std::nullopt;
}

// Replaces one JSON string in place, or leaves it untouched when neither spanishNames nor the
// sentence forms know it. The item must hold a string, as get throws for any other type: the
// callers test for that first or build the item from a string.
void nameStringInSpanish(json &item)
{
    const auto english = item.get<std::string>();
    // Whole texts go before the forms, so a sentence that needs a Spanish wording of its own can
    // have an entry even where a form would fit it too.
    const auto found = std::ranges::find(spanishNames, english, &Naming::english);
    if (found != spanishNames.end())
        item = std::string(found->spanish);
    else if (auto formed = formedInSpanish(english))
        item = std::move(*formed);
}

// Walks the document to any depth and changes it in place. The key decides whether a string may be
// touched: {"id": "Rent", "name": "Rent"} becomes {"id": "Rent", "name": "Alquiler"}. Keys
// themselves stay as they are, so clients find the same fields in either language.
void nameInSpanish(json &value)
{
    if (value.is_array()) {
        // The items are walked without the key their list stood under. Objects in the list are
        // searched for naming fields; plain strings in it stay as they are.
        for (auto &item : value)
            nameInSpanish(item);
        return;
    }
    // Numbers, booleans, nulls and strings met without a naming key end the walk here.
    if (!value.is_object())
        return;
    for (auto &[key, item] : value.items()) {
        const bool naming = std::ranges::find(namingKeys, key) != namingKeys.end();
        // A progress text of another shape than "{} of {}" is left alone and is not looked up in
        // the other tables.
        if (key == progressKey && item.is_string()) {
            if (auto formed = formedInSpanish(item.get<std::string>(), spanishProgressForms))
                item = std::move(*formed);
        } else if (naming && item.is_string()) {
            nameStringInSpanish(item);
        } else if (naming && item.is_array() && std::ranges::all_of(item, &json::is_string)) {
            // Each text is looked up by itself, as with the answers offered for the trivia
            // question, so one without an entry stays English beside the others. A list with even
            // one item that is not a string does not come here but is walked like any other value.
            // An empty list does come here, and nothing happens.
            for (auto &each : item)
                nameStringInSpanish(each);
        } else {
            // Also taken by a naming key whose value is an object or a list of objects: the value
            // has no text to swap, but there may be naming fields inside it.
            nameInSpanish(item);
        }
    }
}

} // namespace

// Only the first language in the header counts; the weights and the languages after it are not
// read. "es-MX,en;q=0.8" gives Spanish, "en,es;q=0.9" gives English, and so does a request without
// the header, which is read as an empty text.
DemoLanguage demoLanguageOf(const RecordedRequest &request)
{
    const std::string wanted = DemoWire::lowerCase(request.header("Accept-Language").value_or(""));
    // The character after "es" is tested as well, so that a longer code which merely begins with
    // these letters, such as "est", does not count as Spanish. The comparisons are with small
    // letters, hence the lower-casing before them.
    const bool spanish = wanted == "es" || wanted.starts_with("es-") || wanted.starts_with("es,")
            || wanted.starts_with("es;");
    return spanish ? DemoLanguage::spanish : DemoLanguage::english;
}

// Hands back one of the two pointers it was given and copies nothing, so the result lasts as long
// as the text passed in. It suits wordings written side by side in the code, which need no entry
// in the tables.
const char *inLanguage(DemoLanguage language, const char *english, const char *spanish)
{
    return language == DemoLanguage::spanish ? spanish : english;
}

// Gives "5 March" or "5 de marzo", and with the year "5 March 2025" or "5 de marzo de 2025". The
// day has no leading zero, and the Spanish months are written small, as is usual in that language.
std::string spokenDay(DemoLanguage language, std::chrono::sys_days day, bool withYear)
{
    constexpr std::array months {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
    constexpr std::array spanishMonths {"enero",      "febrero", "marzo",     "abril",
                                        "mayo",       "junio",   "julio",     "agosto",
                                        "septiembre", "octubre", "noviembre", "diciembre"};
    const std::chrono::year_month_day date(day);
    // Months count from 1 in chrono and from 0 in the arrays: March is 3 and is found at 2. A date
    // made from sys_days is a real day, so the result lies between 0 and 11.
    const auto month = unsigned(date.month()) - 1;
    // Joins the day to the month and, when asked for, the month to the year; Spanish takes "de" in
    // both places.
    const char *between = inLanguage(language, " ", " de ");
    auto spoken = std::to_string(unsigned(date.day())) + between
            + inLanguage(language, months.at(month), spanishMonths.at(month));
    return withYear ? spoken + between + std::to_string(int(date.year())) : spoken;
}

// For a single text outside a document. It knows the whole texts and the sentence forms, but not
// the progress form or the goal suggestions; a text it does not know comes back in English.
std::string nameInLanguage(DemoLanguage language, const std::string &english)
{
    // Wrapped in a JSON string only because nameStringInSpanish works on one, so that lone texts
    // and fields of documents share the same lookup.
    json name = english;
    if (language == DemoLanguage::spanish)
        nameStringInSpanish(name);
    return name.get<std::string>();
}

} // namespace Fake

namespace Fake {

// The document is taken by value, so a caller that passes a copy keeps its English one. A document
// that is nothing but a string comes back unchanged, as there is no key to mark it as a name.
nlohmann::json inLanguage(DemoLanguage language, nlohmann::json document)
{
    if (language == DemoLanguage::spanish)
        nameInSpanish(document);
    return document;
}

// Made for one suggestion at a time: a list, or anything else that is not an object, comes back
// unchanged. The suggestion "Holiday" becomes "Vacaciones" here, while inLanguage leaves a goal of
// that name as its owner wrote it.
nlohmann::json goalSuggestionInLanguage(DemoLanguage language, nlohmann::json suggestion)
{
    if (language == DemoLanguage::english || !suggestion.is_object())
        return suggestion;
    // Just these two fields of the object itself are looked at; nothing nested in it is searched.
    for (const auto *key : {"name", "description"}) {
        auto worded = suggestion.find(key);
        // The end test has to come first, as the iterator may not be read when the field is
        // missing.
        if (worded == suggestion.end() || !worded->is_string())
            continue;
        // The name and the description are looked up separately, so if only one has an entry the
        // other stays English. The sentence forms are not tried here.
        const auto found = std::ranges::find(spanishGoalSuggestions, worded->get<std::string>(),
                                             &Naming::english);
        if (found != spanishGoalSuggestions.end())
            *worded = std::string(found->spanish);
    }
    return suggestion;
}

// Differs from inLanguage in where it looks. Refusals may list their complaints under the name of
// the field that was sent, which need not be a naming key, so here a list of strings under any key
// is looked up: {"email": ["This field is required."]} becomes {"email": ["Este campo es
// obligatorio."]}. Objects nested in the refusal are not searched.
Answer refusalInLanguage(DemoLanguage language, Answer answer)
{
    // Statuses below 400 are not refusals, and their answers go back as they came.
    if (language == DemoLanguage::english || answer.status < 400)
        return answer;
    // The last argument turns exceptions off: a body that is not JSON gives a discarded value,
    // which is not an object, so such an answer goes back unchanged on the next test.
    auto document = nlohmann::json::parse(answer.body, nullptr, false);
    if (!document.is_object())
        return answer;
    // Kept for the comparison after the loop, which changes the document in place.
    const auto english = document;
    // The refusal's sentence, and what it says of each field that was sent.
    for (auto &[key, said] : document.items()) {
        // A plain string counts only under "detail". Under another key it may be a code or a value
        // that the client compares, so it is left alone.
        if (key == "detail" && said.is_string()) {
            nameStringInSpanish(said);
        } else if (said.is_array() && std::ranges::all_of(said, &json::is_string)) {
            // Each complaint about a field is looked up by itself, and one without an entry stays
            // English.
            for (auto &each : said)
                nameStringInSpanish(each);
        }
    }
    // The body is written anew only when a text has changed. Otherwise it keeps its exact bytes,
    // as dump would sort the keys and drop the spacing.
    if (document != english)
        answer.body = document.dump();
    return answer;
}

// Wraps the listed routes so that their handlers can go on answering in English. The routes must
// be in the table before this is called: a pair that is not found is skipped without an error, and
// a route added later is not wrapped.
void nameThingsInRequestLanguage(RouteTable &routes,
                                 std::span<const std::pair<const char *, const char *>> routed)
{
    for (const auto &[method, path] : routed) {
        auto found = routes.find(method, path);
        if (!found)
            continue;
        // Added under the same method and path, with the earlier handler moved into the wrapper.
        // The wrapper holds nothing else, so the list of pairs need not outlive this call.
        routes.add(method, path,
                   [handler = std::move(found->handler)](const RecordedRequest &request) {
                       // The handler runs first and unaware of the wrapper, so whatever it does is
                       // done the same way in both languages.
                       auto answer = handler(request);
                       const auto language = demoLanguageOf(request);
                       // The answer's status is not looked at, so a refusal from such a route is
                       // worded too where its text stands in a naming field such as "detail".
                       auto document = nlohmann::json::parse(answer.body, nullptr, false);
                       // English answers go back byte for byte, and so do bodies that are not
                       // JSON, an empty one included. Without the second test a discarded document
                       // would be written out as "<discarded>" in place of the body.
                       if (language == DemoLanguage::english || document.is_discarded())
                           return answer;
                       // Unlike in refusalInLanguage, the body is written anew here even when no
                       // text has changed, so key order and spacing may differ from what the
                       // handler wrote.
                       answer.body = inLanguage(language, std::move(document)).dump();
                       return answer;
                   });
    }
}

} // namespace Fake
