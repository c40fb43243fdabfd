#!/usr/bin/env python3
"""Writes the streamer settings app's help pages, one per chat source (Twitch per mode) and
language: Data/Documents/Stream/<Source>/<code>.html. The relays' pages say where the relay
serves, the handshake frame and the one JSON frame per chat line that the game reads.

Run from the repository root: python3 tools/stream_help.py
"""
import html
import os

STYLE = ("body{font-family:sans-serif;max-width:44em;margin:2em auto;padding:0 1em;line-height:1.5;color:#5b3a29;"
         "background:#fdf6ec}h1,h2{color:#8a5a3a}code,pre{background:#f3e4cc;padding:0 .2em}")
RELAYS = {"Streamlabs": (8080, "Server For QuilloryZeve"),
          "StreamElements": (8081, "Server For QuilloryZeve StreamElement"),
          "StreamerBot": (8082, "Server For QuilloryZeve StreamBot")}
TOOL = {"Streamlabs": "Streamlabs", "StreamElements": "StreamElements", "StreamerBot": "Streamer.bot"}

W = {
    "en": {"title": "Zeve — {0} chat", "address": "Where the relay listens",
           "start": "Press Connect on the {0} tab: the button shows that the game waits. Your tool's script then connects to",
           "hand": "Its first frame says who it is:", "line": "Then one JSON frame per chat line:",
           "fields": "The game reads username, message and the optional isSubscriber. Once the handshake has come, the button shows the connected look.",
           "twitch": "Type your channel's name (letters, digits or _) on the Twitch tab and press Connect. The game reads the channel's chat without signing in; with Subscribers only, only subscribers' commands count.",
           "ext": "The game's extension lets viewers click their commands on your stream. Its login is not available in this version of the game: use channel chat or a relay.",
           "cmd": "Viewers type commands such as !join; the Commands button shows which words they can type."},
    "ja": {"title": "Zeve — {0} のチャット", "address": "中継の接続先",
           "start": "{0} タブの「接続」を押すと、ゲームが待機中になります。ツールのスクリプトは次へ接続します",
           "hand": "最初のフレームで名乗ります:", "line": "その後、チャット一行ごとに JSON フレームを一つ送ります:",
           "fields": "ゲームは username、message と任意の isSubscriber を読みます。名乗りが届くとボタンは接続中の表示になります。",
           "twitch": "Twitch タブでチャンネル名(英数字と _)を入力して「接続」を押します。ログインせずにチャンネルのチャットを読みます。「サブスク限定」ではサブスクのコマンドだけが有効です。",
           "ext": "ゲームの拡張機能では視聴者が配信上でコマンドを押せます。このバージョンではログインできません。チャンネルのチャットか中継を使ってください。",
           "cmd": "視聴者は !join などのコマンドを入力します。「コマンド」ボタンで入力できる言葉が表示されます。"},
    "zh-CN": {"title": "Zeve — {0} 聊天", "address": "中继的监听地址",
              "start": "在 {0} 标签页按“连接”，按钮显示游戏正在等待。然后你的工具脚本连接到",
              "hand": "第一帧说明自己的身份:", "line": "之后每条聊天发送一帧 JSON:",
              "fields": "游戏读取 username、message 以及可选的 isSubscriber。收到身份帧后，按钮显示已连接。",
              "twitch": "在 Twitch 标签页输入频道名(字母、数字或 _)并按“连接”。游戏无需登录即可读取频道聊天；开启“仅限订阅者”时只有订阅者的指令有效。",
              "ext": "游戏扩展让观众在直播上点击指令。此版本的游戏暂不能登录扩展：请使用频道聊天或中继。",
              "cmd": "观众输入 !join 等指令；“指令”按钮会显示可以输入的词。"},
    "zh-TW": {"title": "Zeve — {0} 聊天", "address": "中繼的監聽位址",
              "start": "在 {0} 分頁按「連線」，按鈕顯示遊戲正在等待。接著你的工具腳本連到",
              "hand": "第一個訊框說明自己的身分:", "line": "之後每則聊天送出一個 JSON 訊框:",
              "fields": "遊戲讀取 username、message 以及可選的 isSubscriber。收到身分訊框後，按鈕顯示已連線。",
              "twitch": "在 Twitch 分頁輸入頻道名稱(字母、數字或 _)並按「連線」。遊戲不需登入即可讀取頻道聊天；開啟「僅限訂閱者」時只有訂閱者的指令有效。",
              "ext": "遊戲擴充功能讓觀眾在直播上點擊指令。此版本的遊戲尚無法登入擴充功能：請使用頻道聊天或中繼。",
              "cmd": "觀眾輸入 !join 等指令；「指令」按鈕會顯示可以輸入的詞。"},
    "ru": {"title": "Zeve — чат {0}", "address": "Где слушает ретранслятор",
           "start": "Нажмите «Подключить» на вкладке {0}: кнопка покажет, что игра ждёт. Затем скрипт вашей программы подключается к",
           "hand": "Первый кадр говорит, кто это:", "line": "Затем по одному кадру JSON на строку чата:",
           "fields": "Игра читает username, message и необязательное isSubscriber. Когда пришло приветствие, кнопка показывает подключение.",
           "twitch": "Введите имя канала (буквы, цифры или _) на вкладке Twitch и нажмите «Подключить». Игра читает чат канала без входа; с «Только подписчики» учитываются лишь команды подписчиков.",
           "ext": "Расширение игры позволяет зрителям нажимать команды на трансляции. Вход через него в этой версии игры недоступен: используйте чат канала или ретранслятор.",
           "cmd": "Зрители вводят команды вроде !join; кнопка «Команды» показывает, какие слова можно ввести."},
}


def page(code, title, body):
    return ('<!DOCTYPE html>\n<html lang="%s">\n<head>\n<meta charset="utf-8">\n<title>%s</title>\n<style>%s</style>\n'
            '</head>\n<body>\n<h1>%s</h1>\n%s\n</body>\n</html>\n') % (code, html.escape(title), STYLE, html.escape(title), body)


def p(text):
    return "<p>%s</p>" % html.escape(text)


def pre(text):
    return "<pre>%s</pre>" % html.escape(text)


def write(source, code, text):
    path = "Data/Documents/Stream/%s/%s.html" % (source, code)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for code, w in W.items():
        write("Twitch", code, page(code, w["title"].format("Twitch"), "\n".join([p(w["twitch"]), p(w["cmd"])])))
        write("TwitchExtension", code, page(code, w["title"].format("Twitch"), "\n".join([p(w["ext"]), p(w["cmd"])])))
        for source, (port, name) in RELAYS.items():
            body = ["<h2>%s</h2>" % html.escape(w["address"]), p(w["start"].format(TOOL[source])),
                    pre("ws://127.0.0.1:%d/chat" % port), p(w["hand"]),
                    pre('{"username":"%s","message":"Connected"}' % name), p(w["line"]),
                    pre('{"username":"Ann","message":"!join","isSubscriber":false}'), p(w["fields"]), p(w["cmd"])]
            write(source, code, page(code, w["title"].format(TOOL[source]), "\n".join(body)))


if __name__ == "__main__":
    main()
