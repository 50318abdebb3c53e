// The page every list endpoint answers with, whatever its element type.
#pragma once

#include "Platform/Decoder.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

template<typename T> struct PaginatedResponse
{
    // The number of items in the whole list, when the service counts them.
    std::optional<int> count;
    // The links of the neighbouring pages; there is no next on the last page.
    std::optional<QString> next;
    std::optional<QString> previous;
    QList<T> results;

    // "count", "next" and "previous" may be absent or null; "results" is required, and one element
    // that does not decode fails the whole page.
    static PaginatedResponse decode(const Decoder &decoder)
    {
        return {decoder.decodeIfPresent<int>("count"), decoder.decodeIfPresent<QString>("next"),
                decoder.decodeIfPresent<QString>("previous"), decoder.decode<QList<T>>("results")};
    }
};

// Takes a decoded page's items into a list being read whole, on the thread that decoded the page
// and right after decoding it, so that a long page needs no trip of its own to a worker thread.
template<typename T> using PageIntake = std::function<void(PaginatedResponse<T> &page)>;
