/*
 * Maps symbol names to code points through one table fixed at compile time. The lookups for a
 * name's presence and for its glyph both go through the same binary search, so they cannot
 * disagree about which names exist, while the listing walks the table from front to back. The
 * search relies on the entries being in strictly ascending order, which is checked during
 * compilation: an entry added in the wrong place stops the build instead of making some names
 * impossible to find. Nothing here changes at run time, so there is no set-up to do before the
 * first call.
 */
#include "Platform/SymbolTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// One row of the table. Both members can be built at compile time, which lets the whole table be
// constexpr and its order be checked by a static_assert. The name is a view of a string literal,
// which lives as long as the program, so a row owns nothing and its view does not dangle.
struct SymbolGlyph
{
    // Held as UTF-16, the form Qt strings use, so a lookup compares without converting. The order
    // is that of the code units, in which a name comes before any longer name that starts with it
    // and '.' comes before digits and letters: "bell", "bell.badge", "bell.badge.fill",
    // "bell.fill". A new row has to be placed by that order.
    std::u16string_view name;
    // One UTF-16 unit is enough, because the glyphs used lie in the private use area that starts
    // at 0xe000, below 0xffff; a glyph beyond that would need a wider type here and in
    // codePoint(). Values may repeat: "bell.badge" and "bell.badge.fill" both give 0xe7f7, so a
    // code point does not lead back to a single name.
    char16_t codePoint;
};

// Every symbol the views name, each with the Material Icons glyph closest to what it shows (the
// glyph's name follows it). Sorted by name, so a lookup is a binary search.
constexpr std::array table {
        SymbolGlyph {u"airplane", 0xe539}, // flight
        SymbolGlyph {u"antenna.radiowaves.left.and.right", 0xebba}, // cell_tower
        SymbolGlyph {u"apple.logo", 0xea80}, // apple
        SymbolGlyph {u"arrow.clockwise", 0xe5d5}, // refresh
        SymbolGlyph {u"arrow.down", 0xe5db}, // arrow_downward
        SymbolGlyph {u"arrow.down.app.fill", 0xf090}, // download
        SymbolGlyph {u"arrow.down.circle.fill", 0xf181}, // arrow_circle_down
        SymbolGlyph {u"arrow.down.right", 0xf1e4}, // south_east
        SymbolGlyph {u"arrow.left.arrow.right", 0xe8d4}, // swap_horiz
        SymbolGlyph {u"arrow.right.circle", 0xeaaa}, // arrow_circle_right
        SymbolGlyph {u"arrow.triangle.2.circlepath", 0xe627}, // sync
        SymbolGlyph {u"arrow.up", 0xe5d8}, // arrow_upward
        SymbolGlyph {u"arrow.up.circle.fill", 0xf182}, // arrow_circle_up
        SymbolGlyph {u"arrow.up.right", 0xf1e1}, // north_east
        SymbolGlyph {u"arrow.uturn.backward.circle.fill", 0xe166}, // undo
        SymbolGlyph {u"bag.fill", 0xf1cc}, // shopping_bag
        SymbolGlyph {u"banknote.fill", 0xef63}, // payments
        SymbolGlyph {u"bell", 0xe7f5}, // notifications_none
        SymbolGlyph {u"bell.badge", 0xe7f7}, // notifications_active
        SymbolGlyph {u"bell.badge.fill", 0xe7f7}, // notifications_active
        SymbolGlyph {u"bell.fill", 0xe7f4}, // notifications
        SymbolGlyph {u"bell.slash", 0xe7f6}, // notifications_off
        SymbolGlyph {u"bitcoinsign.circle.fill", 0xebc5}, // currency_bitcoin
        SymbolGlyph {u"bolt.circle", 0xe932}, // offline_bolt
        SymbolGlyph {u"bolt.circle.fill", 0xe932}, // offline_bolt
        SymbolGlyph {u"bolt.fill", 0xea0b}, // bolt
        SymbolGlyph {u"briefcase.fill", 0xe8f9}, // work
        SymbolGlyph {u"building.2.fill", 0xea40}, // apartment
        SymbolGlyph {u"building.columns", 0xe84f}, // account_balance
        SymbolGlyph {u"building.columns.fill", 0xe84f}, // account_balance
        SymbolGlyph {u"calendar", 0xe935}, // calendar_today
        SymbolGlyph {u"calendar.badge.checkmark", 0xe614}, // event_available
        SymbolGlyph {u"calendar.badge.clock", 0xebcc}, // calendar_month
        SymbolGlyph {u"calendar.badge.exclamationmark", 0xe615}, // event_busy
        SymbolGlyph {u"car.fill", 0xe531}, // directions_car
        SymbolGlyph {u"cart", 0xe8cc}, // shopping_cart
        SymbolGlyph {u"cart.badge.minus", 0xe928}, // remove_shopping_cart
        SymbolGlyph {u"cart.fill", 0xe8cc}, // shopping_cart
        SymbolGlyph {u"chart.bar", 0xe26b}, // bar_chart
        SymbolGlyph {u"chart.bar.fill", 0xe26b}, // bar_chart
        SymbolGlyph {u"chart.bar.xaxis", 0xe24b}, // insert_chart
        SymbolGlyph {u"chart.line.uptrend.xyaxis", 0xe6e1}, // show_chart
        SymbolGlyph {u"chart.line.uptrend.xyaxis.circle", 0xf092}, // insights
        SymbolGlyph {u"chart.pie", 0xf044}, // pie_chart_outline
        SymbolGlyph {u"chart.pie.fill", 0xe6c4}, // pie_chart
        SymbolGlyph {u"chart.xyaxis.line", 0xf22b}, // stacked_line_chart
        SymbolGlyph {u"checkmark", 0xe5ca}, // check
        SymbolGlyph {u"checkmark.circle", 0xe92d}, // check_circle_outline
        SymbolGlyph {u"checkmark.circle.fill", 0xe86c}, // check_circle
        SymbolGlyph {u"checkmark.seal.fill", 0xef76}, // verified
        SymbolGlyph {u"checkmark.square.fill", 0xe834}, // check_box
        SymbolGlyph {u"chevron.down", 0xe5cf}, // expand_more
        SymbolGlyph {u"chevron.left", 0xe5cb}, // chevron_left
        SymbolGlyph {u"chevron.right", 0xe5cc}, // chevron_right
        SymbolGlyph {u"chevron.up", 0xe5ce}, // expand_less
        SymbolGlyph {u"chevron.up.chevron.down", 0xe5d7}, // unfold_more
        SymbolGlyph {u"circle", 0xe836}, // radio_button_unchecked
        SymbolGlyph {u"circle.dotted", 0xef64}, // pending
        SymbolGlyph {u"circle.lefthalf.filled", 0xeb37}, // contrast
        SymbolGlyph {u"clock", 0xe8b5}, // schedule
        SymbolGlyph {u"clock.badge.questionmark", 0xf17d}, // history_toggle_off
        SymbolGlyph {u"coloncurrencysign.circle", 0xeb70}, // currency_exchange
        SymbolGlyph {u"creditcard.fill", 0xe870}, // credit_card
        SymbolGlyph {u"cross.fill", 0xe548}, // local_hospital
        SymbolGlyph {u"crown", 0xe7af}, // workspace_premium
        SymbolGlyph {u"doc.on.doc", 0xe14d}, // content_copy
        SymbolGlyph {u"doc.text.fill", 0xe873}, // description
        SymbolGlyph {u"doc.text.magnifyingglass", 0xe880}, // find_in_page
        SymbolGlyph {u"dollarsign.circle.fill", 0xe263}, // monetization_on
        SymbolGlyph {u"ellipsis", 0xe5d3}, // more_horiz
        SymbolGlyph {u"ellipsis.circle", 0xef64}, // pending
        SymbolGlyph {u"ellipsis.circle.fill", 0xef64}, // pending
        SymbolGlyph {u"envelope", 0xe0e1}, // mail_outline
        SymbolGlyph {u"envelope.badge.fill", 0xf18a}, // mark_email_unread
        SymbolGlyph {u"envelope.fill", 0xe0be}, // email
        SymbolGlyph {u"envelope.open", 0xe151}, // drafts
        SymbolGlyph {u"exclamationmark.circle.fill", 0xe000}, // error
        SymbolGlyph {u"exclamationmark.triangle.fill", 0xe002}, // warning
        SymbolGlyph {u"eye", 0xe8f4}, // visibility
        SymbolGlyph {u"eye.slash", 0xe8f5}, // visibility_off
        SymbolGlyph {u"faceid", 0xf042}, // password
        SymbolGlyph {u"figure.walk", 0xe536}, // directions_walk
        SymbolGlyph {u"flag", 0xe16e}, // outlined_flag
        SymbolGlyph {u"flag.2.crossed", 0xf06e}, // sports_score
        SymbolGlyph {u"flag.checkered", 0xf06e}, // sports_score
        SymbolGlyph {u"flag.fill", 0xe153}, // flag
        SymbolGlyph {u"flame", 0xef55}, // local_fire_department
        SymbolGlyph {u"flame.fill", 0xef55}, // local_fire_department
        SymbolGlyph {u"folder", 0xe2c8}, // folder_open
        SymbolGlyph {u"fork.knife", 0xe56c}, // restaurant
        SymbolGlyph {u"gearshape", 0xe8b8}, // settings
        SymbolGlyph {u"globe", 0xe894}, // language
        SymbolGlyph {u"hand.thumbsup", 0xe9f3}, // thumb_up_off_alt
        SymbolGlyph {u"heart.fill", 0xe87d}, // favorite
        SymbolGlyph {u"heart.text.square.fill", 0xeaa2}, // monitor_heart
        SymbolGlyph {u"hourglass", 0xe88b}, // hourglass_empty
        SymbolGlyph {u"house", 0xe88a}, // home
        SymbolGlyph {u"house.fill", 0xe88a}, // home
        SymbolGlyph {u"icloud.fill", 0xe2bd}, // cloud
        SymbolGlyph {u"info.circle", 0xe88f}, // info_outline
        SymbolGlyph {u"info.circle.fill", 0xe88e}, // info
        SymbolGlyph {u"key.fill", 0xe73c}, // key
        SymbolGlyph {u"leaf.fill", 0xea35}, // eco
        SymbolGlyph {u"lightbulb", 0xe90f}, // lightbulb_outline
        SymbolGlyph {u"lightbulb.fill", 0xe0f0}, // lightbulb
        SymbolGlyph {u"line.3.horizontal.decrease.circle", 0xe152}, // filter_list
        SymbolGlyph {u"line.3.horizontal.decrease.circle.fill", 0xef4f}, // filter_alt
        SymbolGlyph {u"link", 0xe157}, // link
        SymbolGlyph {u"link.badge.minus", 0xe16f}, // link_off
        SymbolGlyph {u"link.badge.plus", 0xe178}, // add_link
        SymbolGlyph {u"list.bullet", 0xe241}, // format_list_bulleted
        SymbolGlyph {u"list.bullet.rectangle", 0xe0ee}, // list_alt
        SymbolGlyph {u"list.number", 0xe242}, // format_list_numbered
        SymbolGlyph {u"lock", 0xe899}, // lock_outline
        SymbolGlyph {u"lock.fill", 0xe897}, // lock
        SymbolGlyph {u"lock.open.fill", 0xe898}, // lock_open
        SymbolGlyph {u"lock.rotation", 0xeade}, // lock_reset
        SymbolGlyph {u"lock.shield.fill", 0xe32a}, // security
        SymbolGlyph {u"magnifyingglass", 0xe8b6}, // search
        SymbolGlyph {u"medal.fill", 0xea3f}, // military_tech
        SymbolGlyph {u"minus", 0xe15b}, // remove
        SymbolGlyph {u"minus.circle", 0xe15d}, // remove_circle_outline
        SymbolGlyph {u"number", 0xe9ef}, // tag
        SymbolGlyph {u"pencil", 0xe3c9}, // edit
        SymbolGlyph {u"person.2", 0xe7fc}, // people_outline
        SymbolGlyph {u"person.2.badge.plus", 0xe7f0}, // group_add
        SymbolGlyph {u"person.2.fill", 0xe7fb}, // people
        SymbolGlyph {u"person.badge.key", 0xe0da}, // vpn_key
        SymbolGlyph {u"person.badge.key.fill", 0xe0da}, // vpn_key
        SymbolGlyph {u"person.badge.minus", 0xef66}, // person_remove
        SymbolGlyph {u"person.crop.circle", 0xe853}, // account_circle
        SymbolGlyph {u"person.crop.circle.badge.questionmark", 0xf03e}, // no_accounts
        SymbolGlyph {u"play.circle.fill", 0xe038}, // play_circle_filled
        SymbolGlyph {u"plus", 0xe145}, // add
        SymbolGlyph {u"plus.circle.fill", 0xe147}, // add_circle
        SymbolGlyph {u"questionmark.bubble", 0xe94c}, // contact_support
        SymbolGlyph {u"questionmark.bubble.fill", 0xe94c}, // contact_support
        SymbolGlyph {u"questionmark.circle", 0xe8fd}, // help_outline
        SymbolGlyph {u"questionmark.circle.fill", 0xe887}, // help
        SymbolGlyph {u"repeat", 0xe040}, // repeat
        SymbolGlyph {u"repeat.circle", 0xe9d6}, // repeat_on
        SymbolGlyph {u"rosette", 0xe7af}, // workspace_premium
        SymbolGlyph {u"scope", 0xe1b3}, // gps_fixed
        SymbolGlyph {u"shield.fill", 0xe9e0}, // shield
        SymbolGlyph {u"sidebar.left", 0xe949}, // vertical_split
        SymbolGlyph {u"sidebar.trailing", 0xf114}, // view_sidebar
        SymbolGlyph {u"slider.horizontal.3", 0xe429}, // tune
        SymbolGlyph {u"sparkle.magnifyingglass", 0xf02f}, // manage_search
        SymbolGlyph {u"sparkles", 0xe65f}, // auto_awesome
        SymbolGlyph {u"square", 0xe835}, // check_box_outline_blank
        SymbolGlyph {u"square.and.arrow.up", 0xe6b8}, // ios_share
        SymbolGlyph {u"square.grid.2x2", 0xe9b0}, // grid_view
        SymbolGlyph {u"star.circle.fill", 0xe8d0}, // stars
        SymbolGlyph {u"star.fill", 0xe838}, // star
        SymbolGlyph {u"storefront", 0xea12}, // storefront
        SymbolGlyph {u"tag", 0xf05b}, // sell
        SymbolGlyph {u"tag.fill", 0xf05b}, // sell
        SymbolGlyph {u"target", 0xe8e1}, // track_changes
        SymbolGlyph {u"trash", 0xe92e}, // delete_outline
        SymbolGlyph {u"tray", 0xe156}, // inbox
        SymbolGlyph {u"trophy", 0xea23}, // emoji_events
        SymbolGlyph {u"trophy.fill", 0xea23}, // emoji_events
        SymbolGlyph {u"umbrella", 0xf1ad}, // umbrella
        SymbolGlyph {u"wifi.exclamationmark", 0xe648}, // wifi_off
        SymbolGlyph {u"xmark", 0xe5cd}, // close
        SymbolGlyph {u"xmark.circle.fill", 0xe5c9}, // cancel
};

// Strictly ascending: sorted, and no name twice.
static_assert(std::adjacent_find(table.begin(), table.end(),
                                 [](const SymbolGlyph &a, const SymbolGlyph &b) {
                                     // Looks for a neighbouring pair whose first name is not less
                                     // than its second, which catches equal names as well as
                                     // swapped ones; testing b.name < a.name instead would let a
                                     // duplicate through. For "bell" and "bell.badge" the result
                                     // is false and the scan goes on. Were "bolt.fill" placed
                                     // before "bolt.circle", it would be true, the search would
                                     // stop short of end() and the assertion would fail.
                                     return !(a.name < b.name);
                                 })
              == table.end());

// Finds the row for a name, or gives null when there is none. The pointer leads into the static
// table, so it stays valid for the whole run and the caller must not delete it. Matching is exact:
// there is no trimming, no change of case and no falling back from a ".fill" name to its plain
// form.
const SymbolGlyph *lookUp(QStringView name)
{
    // A second view of the caller's characters, not a copy, so it is good only while the name's
    // own storage lives; it is not kept beyond this call. An empty name is harmless: the search
    // stops at the first row, "airplane", which is not equal to it, and the result is null.
    const std::u16string_view key(name.utf16(), std::size_t(name.size()));
    // Gives the first row whose name is not less than the key, which is the matching row if there
    // is one and otherwise the place where it would stand. Halving the range each time needs at
    // most eight comparisons for the table's present size.
    const auto found = std::lower_bound(table.begin(), table.end(), key,
                                        [](const SymbolGlyph &entry, std::u16string_view wanted) {
                                            // This has to be the same ordering that the assertion
                                            // above checks. A comparison by locale or without
                                            // regard to case would search by an order the table is
                                            // not sorted in, and could miss names that are
                                            // present.
                                            return entry.name < wanted;
                                        });
    // Two ways to miss. A key after the last row, such as "zebra", gives end(), which must not be
    // dereferenced, so that test comes first. A key between rows gives its successor:
    // "bell.circle" lands on "bell.fill", and only the comparison of names rejects it.
    return found != table.end() && found->name == key ? &*found : nullptr;
}

} // namespace

namespace SymbolTable {

// True exactly when codePoint() would return a value. A caller that wants the glyph anyway can
// call codePoint() alone and save the second search.
bool contains(QStringView name)
{
    return lookUp(name) != nullptr;
}

// The optional keeps an unknown name apart from every real code point, so no value has to be set
// aside to mean "missing". For example, "tag" gives 0xf05b, while "Tag" gives none because the
// case differs.
std::optional<char16_t> codePoint(QStringView name)
{
    if (const SymbolGlyph *entry = lookUp(name))
        return entry->codePoint;
    // No substitute glyph is chosen here; what to show for an unknown name is left to the caller.
    return std::nullopt;
}

// Builds a new list on each call, so a caller that needs it repeatedly does better to keep the
// result.
QStringList names()
{
    QStringList result;
    // The final length is known, so the list's storage is allocated once. The cast is there
    // because Qt counts with a signed type and std::array with an unsigned one.
    result.reserve(qsizetype(table.size()));
    // Walking from the front passes the table's order on to the result, with no sort needed. Each
    // name is copied into a QString of its own, using the length the view carries.
    for (const SymbolGlyph &entry : table)
        result.append(QString::fromUtf16(entry.name.data(), qsizetype(entry.name.size())));
    return result;
}

} // namespace SymbolTable
