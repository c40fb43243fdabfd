// The game's one input-action asset, kept in the program so it can never go missing.
#include "Input/PlayerInput.h"

// Returns a view of text with static storage duration, so nothing is read from disk or allocated
// and the view stays valid for the whole run. The compiler sees only a string: a missing comma or
// a misspelled action name still builds and can show up only where the JSON is parsed or an action
// is looked up. Notes for maintainers have to stay outside the literal, because anything written
// between its delimiters becomes part of the asset, and standard JSON has no comment syntax.
std::string_view PlayerInput::AssetJson() {
  // Bindings refer to actions by the text in "action", so renaming an action means changing its
  // bindings too. A composite is one entry with isComposite true, followed by its parts with
  // isPartOfComposite true; keep them together and in that order. UIZoomIn is shift plus E while
  // ZoomIn is bound to E alone, so shift+E presses the keys of both, and of Shift too; Q is shared
  // the same way. MoveCamera's vector has only left and right parts, as W, S and the vertical
  // arrows belong to MoveUp and MoveDown. The touchscreen bindings cover LeftClick, Drag and
  // DragDir and carry no group, unlike the "PC" ones.
  static constexpr std::string_view kJson = R"json({
  "name": "PlayerInput",
  "maps": [
    {
      "name": "PlayerActionMaps",
      "id": "5d46a51d-801c-4458-acc2-c8f002d58cca",
      "actions": [
        {
          "name": "LeftClick",
          "type": "Button",
          "id": "15a228c5-1d0c-4343-958f-11d329619b26",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "Drag",
          "type": "Button",
          "id": "685a5049-909c-4449-8e5d-85c11a2ba95e",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": true
        },
        {
          "name": "DragDir",
          "type": "Value",
          "id": "30dbd75f-c8ff-42ef-83d1-7d2da8cb6dde",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": true
        },
        {
          "name": "Reset",
          "type": "Button",
          "id": "cf4c6d0c-7ab4-4ddd-a4aa-34f9f1e0aa93",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "ZoomIn",
          "type": "Button",
          "id": "32f19e39-2eb7-42a0-8964-d17e1af68eac",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "ZoomOut",
          "type": "Button",
          "id": "eb8c61a7-fd78-4c11-bda5-60c96dce283c",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "MoveUp",
          "type": "Button",
          "id": "b9e70623-3dc4-4049-8667-8113e5c34d95",
          "expectedControlType": "",
          "processors": "",
          "interactions": "Hold",
          "initialStateCheck": false
        },
        {
          "name": "MoveDown",
          "type": "Button",
          "id": "e0ca4caf-d1c3-4e23-a6a6-3dc90634e557",
          "expectedControlType": "",
          "processors": "",
          "interactions": "Hold",
          "initialStateCheck": false
        },
        {
          "name": "MoveCamera",
          "type": "Button",
          "id": "55530320-28c2-4236-9614-33c58ae8ca3c",
          "expectedControlType": "",
          "processors": "",
          "interactions": "Hold",
          "initialStateCheck": false
        },
        {
          "name": "Cancel",
          "type": "Button",
          "id": "9a12618a-f70a-4ee3-95f7-cfd8c5dea7ac",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "OpenMenu",
          "type": "Button",
          "id": "a8f0b172-e938-4481-8c22-41c6f6556e13",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "MoveFurniture",
          "type": "Button",
          "id": "6d87c2f5-18e2-44e1-b019-462852d5a13e",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "FlipFurniture",
          "type": "Button",
          "id": "6cf855df-0400-4885-8146-0aea9a5d2154",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "CopyFurniture",
          "type": "Button",
          "id": "abe12fde-8527-4158-97b6-85215a39121b",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "SellFurniture",
          "type": "Button",
          "id": "f7457d83-0d20-4193-bb4e-b8bdf92c2644",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "UIZoomIn",
          "type": "Button",
          "id": "493f37cd-3fc0-4dff-bf52-6e5e77a96540",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "UIZoomOut",
          "type": "Button",
          "id": "5ab36abd-af5b-431c-895c-0c358d22b4fd",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        },
        {
          "name": "Shift",
          "type": "Button",
          "id": "f057dca0-4a9a-4c87-ba6c-6bf00578e792",
          "expectedControlType": "",
          "processors": "",
          "interactions": "",
          "initialStateCheck": false
        }
      ],
      "bindings": [
        {
          "name": "",
          "id": "dc6d44dd-540b-4aa8-a7e5-b61694f38e87",
          "path": "<Mouse>/leftButton",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "LeftClick",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "f332c14b-bba5-42e6-a58f-dfe1d0936d0c",
          "path": "<Touchscreen>/Press",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "LeftClick",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "47ae2fb7-9596-4bae-8398-df618da81026",
          "path": "<Mouse>/rightButton",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "Drag",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "b6055e10-3084-43d8-9b29-f0e01f06d95e",
          "path": "<Touchscreen>/touch0/press",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "Drag",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "33347dea-495f-44e5-bade-ff50e2d41af9",
          "path": "<Mouse>/delta",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "DragDir",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "339fc0bd-c57b-4db1-ac27-da4b0bdb952b",
          "path": "<Touchscreen>/delta",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "DragDir",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "a5f9d844-5287-4ed9-8ead-80b772efcdcc",
          "path": "<Keyboard>/r",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "Reset",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "64ed4305-6ec7-4cea-88d0-a88b63106d31",
          "path": "<Keyboard>/e",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "ZoomIn",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "8798c9c3-9932-4933-b9bf-9c35dfb7e623",
          "path": "<Keyboard>/q",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "ZoomOut",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "a5cdb33d-af0c-4f89-b347-d505246160d8",
          "path": "<Keyboard>/w",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "MoveUp",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "de5fe1e8-df7d-4aa1-a129-79f860ba6c1d",
          "path": "<Keyboard>/upArrow",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "MoveUp",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "533aeaba-6fcc-44af-8dd0-1d74ab326664",
          "path": "<Keyboard>/s",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "MoveDown",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "b3a662b8-202d-434d-a8a1-86cdd047722d",
          "path": "<Keyboard>/downArrow",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "MoveDown",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "2D Vector",
          "id": "8d7fc39c-7170-4397-ac8f-c39f32d19693",
          "path": "2DVector",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "MoveCamera",
          "isComposite": true,
          "isPartOfComposite": false
        },
        {
          "name": "left",
          "id": "672e7568-8d17-4d11-96ac-a3314dfbab7f",
          "path": "<Keyboard>/a",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "MoveCamera",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "left",
          "id": "eda8b468-ec61-4584-a28b-e7dbb8845b8d",
          "path": "<Keyboard>/leftArrow",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "MoveCamera",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "right",
          "id": "6f083d57-33d8-4492-a366-35efe2c176a5",
          "path": "<Keyboard>/d",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "MoveCamera",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "right",
          "id": "61bfe5bd-fe28-434f-9521-6fd18afafc0b",
          "path": "<Keyboard>/rightArrow",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "MoveCamera",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "",
          "id": "fbe321b4-5eac-4bb3-b25c-7b73895e095c",
          "path": "<Keyboard>/escape",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "Cancel",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "aa267008-901d-452d-8362-621afcbadc54",
          "path": "<Keyboard>/space",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "OpenMenu",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "bfc1725d-a056-4361-be08-20fde359fe8b",
          "path": "<Keyboard>/z",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "MoveFurniture",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "05b89670-fb62-4e3e-b59a-9c759b79f6e6",
          "path": "<Keyboard>/x",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "FlipFurniture",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "09801a16-e681-46ed-b790-ae167d543576",
          "path": "<Keyboard>/c",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "CopyFurniture",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "",
          "id": "bfe76970-af75-4a1b-a206-41d11f3812f0",
          "path": "<Keyboard>/v",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "SellFurniture",
          "isComposite": false,
          "isPartOfComposite": false
        },
        {
          "name": "Shift+E",
          "id": "e8fa4029-88f8-4b19-ac1f-9cbf58120d4a",
          "path": "OneModifier",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "UIZoomIn",
          "isComposite": true,
          "isPartOfComposite": false
        },
        {
          "name": "modifier",
          "id": "b772d55a-9a16-4608-9539-f90c5c8b4cb5",
          "path": "<Keyboard>/shift",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "UIZoomIn",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "binding",
          "id": "01e44b62-b998-4b87-a002-936dcd42e881",
          "path": "<Keyboard>/e",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "UIZoomIn",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "Shift+Q",
          "id": "076ab7d4-4e59-439e-bf46-03027ea50639",
          "path": "OneModifier",
          "interactions": "",
          "processors": "",
          "groups": "",
          "action": "UIZoomOut",
          "isComposite": true,
          "isPartOfComposite": false
        },
        {
          "name": "modifier",
          "id": "3735c053-193b-4b5a-bbd2-78975196b408",
          "path": "<Keyboard>/shift",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "UIZoomOut",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "binding",
          "id": "58045f8b-801e-4775-b69f-1a04199550f4",
          "path": "<Keyboard>/q",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "UIZoomOut",
          "isComposite": false,
          "isPartOfComposite": true
        },
        {
          "name": "",
          "id": "2353a46a-45bb-422f-973e-099a8bb2f050",
          "path": "<Keyboard>/shift",
          "interactions": "",
          "processors": "",
          "groups": "PC",
          "action": "Shift",
          "isComposite": false,
          "isPartOfComposite": false
        }
      ]
    },
    {
      "name": "Ui",
      "id": "277d2b27-fd55-4a5f-925c-27bce6bee5d2",
      "actions": [],
      "bindings": []
    }
  ],
  "controlSchemes": [
    {
      "name": "PC",
      "bindingGroup": "PC",
      "devices": []
    },
    {
      "name": "PhoneTouchScreen",
      "bindingGroup": "PhoneTouchScreen",
      "devices": [
        {
          "devicePath": "<Touchscreen>",
          "isOptional": false,
          "isOR": false
        }
      ]
    }
  ]
}
)json";
  // Only the pointer and length are copied here, and each call yields a view of the same
  // characters. The literal's json delimiter lets the text hold quotes and brackets unescaped; the
  // one sequence it can't contain is the closing delimiter itself. The view starts at the opening
  // brace and includes the line break after the last one.
  return kJson;
}
