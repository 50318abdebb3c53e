// The first-run intro: which of its pages shows, the moves between them, "Skip", and the report
// of every page the user sees. The four feature pages come first, the goals page last.
//
// Main thread only. Nothing outlives the intro: a new model starts at the first page again.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

// A feature page as the pager shows it.
struct IntroFeatureRow
{
    // The page's index, shown as the role "page".
    int id = 0;
    QString macImageName;
    QString heading;
    QString body;
    QString imageDescription;

    static std::array<ListRole<IntroFeatureRow>, 5> roles();
};

class IntroViewModel : public QObject
{
    Q_OBJECT
    // From 0 (the first feature page) to goalsIndex.
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(int goalsIndex READ goalsIndex CONSTANT)
    // "Skip" is offered on the feature pages; the goals page has its own way on.
    Q_PROPERTY(bool showsSkip READ showsSkip NOTIFY pageChanged)
    // The feature pages in page order, their texts in the language of the moment.
    Q_PROPERTY(KeyedListModelBase *features READ features CONSTANT)

public:
    // A feature page's picture at its natural size, and the narrowest it is made to fit a short
    // window; the pictures are drawn 1200 by 820.
    static constexpr double pictureNaturalWidth = 640;
    static constexpr double pictureMinimumWidth = 320;
    static constexpr double pictureAspectRatio = 1200.0 / 820.0;

    // finishIntro ends the intro for good; the host moves on by itself.
    explicit IntroViewModel(std::function<void()> finishIntro, QObject *parent = nullptr);

    int page() const { return m_page; }
    int pageCount() const;
    int goalsIndex() const;
    bool showsSkip() const { return m_page < goalsIndex(); }
    KeyedListModel<IntroFeatureRow> *features() { return &m_features; }

    // The intro came on screen: reports the page shown, once for the life of the model.
    Q_INVOKABLE void shown();
    // A swipe or an arrow key: moves by step pages, held within the first and the last.
    Q_INVOKABLE void step(int step);
    // A page dot: shows that page; an index outside the pages changes nothing.
    Q_INVOKABLE void selectPage(int index);
    // Reports the page it was skipped from, then finishes the intro, goals page and all.
    Q_INVOKABLE void skip();

    // The width of a feature page's picture: its natural width, narrowed to the page's width
    // and to the height left for it on the page, so that a short window shows the whole page
    // above the dots; never narrower than the minimum, where the page scrolls instead.
    Q_INVOKABLE static double pictureWidth(double pageWidth, double roomHeight);

Q_SIGNALS:
    void pageChanged();

private:
    void setPage(int page);
    void reportPageViewed() const;
    void updateFeatures();

    const std::function<void()> m_finishIntro;
    KeyedListModel<IntroFeatureRow> m_features;
    int m_page = 0;
    bool m_wasShown = false;
};
